// Lines 251 to 253: the losses of other years claimed on LOSS, each held at what
// is left of its kind there, whichever is entered first; the claim stays as typed.
#include <string>

#include "forms/federal/IDTestModel.h"

using namespace qmtest;

namespace {

// A kind of loss: the balance typed on LOSS, the claim, and the T1 line that takes it.
struct Kind {
    const char* balance;
    const char* claim;
    const char* line;
};

const Kind kinds[] = {
    {"limit_amount1", "limit_thisyear", "line251"},
    {"nonCapital_amount7", "nonCapital_thisyear", "line252"},
    {"farm_amount10", "farm_thisyear", "line252"},
    {"restrictFarm_amount10", "restrictFarm_thisyear", "line252"},
    {"capital_amount5_1", "capital_thisyear", "line253"},
};

// A claim of 5,000 against a balance that ends above it, at it, below it or emptied.
struct Balance {
    const char* typed;
    double line;
};

const Balance balances[] = {{"8000", 5000}, {"5000", 5000}, {"3000", 3000}, {"", 0}};

class LossClaims : public IDTestModel {
protected:
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "single", "X");
        type("ID", "DOB_year", "1970");
        type("ID", "dec31_province", "NL");
        type("T4", "box14", "50000");
        // Income enough for every claim: 10,000 of taxable capital gains (line 253)
        // and of farming income (the restricted farm losses of line 252).
        type("S3", "third_proceeds", "20000");
        store("T1", "line141", "10000");
    }
};

}  // namespace

TEST_F(LossClaims, EachLineTakesNoMoreThanTheBalanceLeft) {
    for (const Kind& k : kinds)
        for (const Balance& b : balances)
            for (bool claimFirst : {true, false}) {
                SCOPED_TRACE(std::string(k.claim) + " balance " + (*b.typed ? b.typed : "emptied") +
                             (claimFirst ? ", claimed before the balance fell" : ", balance first"));
                if (claimFirst) {
                    ASSERT_TRUE(type("LOSS", k.balance, "5000"));
                    ASSERT_TRUE(type("LOSS", k.claim, "5000"));
                    ASSERT_TRUE(type("LOSS", k.balance, b.typed));
                } else {
                    // A claim above the balance cannot be typed: a file can still hold one.
                    ASSERT_TRUE(type("LOSS", k.balance, b.typed));
                    store("LOSS", k.claim, "5000");
                }
                EXPECT_DOUBLE_EQ(f("T1", k.line)->numValue, b.line);
                EXPECT_DOUBLE_EQ(f("LOSS", k.claim)->numValue, 5000);
                // The balance back up: the line takes the whole claim again.
                ASSERT_TRUE(type("LOSS", k.balance, "5000"));
                EXPECT_DOUBLE_EQ(f("T1", k.line)->numValue, 5000);
                store("LOSS", k.claim, "");
                store("LOSS", k.balance, "");
                EXPECT_DOUBLE_EQ(f("T1", k.line)->numValue, 0);
            }
}

// A claim typed above the balance is refused with the kind's message.
TEST_F(LossClaims, AClaimAboveTheBalanceIsRefusedAsItIsTyped) {
    ASSERT_TRUE(type("LOSS", "capital_amount5_1", "3000"));
    EXPECT_FALSE(type("LOSS", "capital_thisyear", "3000.01"));
    EXPECT_EQ(lastMessage(), "You can't claim more than the total net capital losses from other years.");
    EXPECT_EQ(value("LOSS", "capital_thisyear"), "");
}

// Line 252 adds the three kinds, each held at its own balance, the restricted
// farm losses also at farming income; line 253 is held at the taxable capital
// gains as well as the balance.
TEST_F(LossClaims, EachKindIsHeldOnItsOwn) {
    for (const char* field : {"nonCapital_amount7", "farm_amount10", "restrictFarm_amount10", "capital_amount5_1"})
        ASSERT_TRUE(type("LOSS", field, "5000"));
    for (const char* field : {"nonCapital_thisyear", "farm_thisyear", "restrictFarm_thisyear", "capital_thisyear"})
        ASSERT_TRUE(type("LOSS", field, "5000"));
    EXPECT_DOUBLE_EQ(f("T1", "line252")->numValue, 15000);
    ASSERT_TRUE(type("LOSS", "farm_amount10", "1000"));
    store("T1", "line141", "2000");
    EXPECT_DOUBLE_EQ(f("T1", "line252")->numValue, 5000 + 1000 + 2000);
    ASSERT_TRUE(type("LOSS", "capital_amount5_1", "4000"));
    EXPECT_DOUBLE_EQ(f("T1", "line253")->numValue, 4000);
    ASSERT_TRUE(type("S3", "third_proceeds", "6000"));
    EXPECT_DOUBLE_EQ(f("T1", "line253")->numValue, 3000);
}
