// Schedule 3 and S3A through the model: the coupled S3A copies of the two
// returns, and the donations moved between the spouses on DONATION and S9.
#include "forms/federal/IDTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class CapitalGains : public IDTestModel {
protected:
    // Couples copy 0 of S3A of the two returns, as splitting a copy with the spouse does.
    static void coupleS3A() {
        FormData* a = tp(0)->form("S3A")->copy(0);
        FormData* b = tp(1)->form("S3A")->copy(0);
        a->spouseForm = b;
        b->spouseForm = a;
    }
};

}  // namespace

TEST_F(CapitalGains, SharedS3ACopiesStayInStepButForThePercentage) {
    twoReturns();
    coupleS3A();
    type("S3A", "percentage", "60", 0);
    EXPECT_EQ(lastMessage(), "You might need to adjust the percentage of corresponding S3A in your spousal return as well.");
    EXPECT_EQ(value("S3A", "percentage", 1), "");
    type("S3A", "percentage", "40", 1);

    type("S3A", "proceed3", "5000", 0);
    type("S3A", "ACB3", "4000", 0);
    EXPECT_EQ(shown("S3A", "proceed3", 1), "5,000.00");
    EXPECT_DOUBLE_EQ(f("S3A", "gain3", 1)->numValue, 1000);
    // Each return takes its own share of the gain.
    EXPECT_DOUBLE_EQ(f("S3", "line132", 0)->numValue, 600);
    EXPECT_DOUBLE_EQ(f("S3", "line132", 1)->numValue, 400);
    // An uncoupled copy changes nothing in the other return.
    tp(0)->form("S3A")->copy(0)->spouseForm = nullptr;
    type("S3A", "proceed3", "6000", 0);
    EXPECT_DOUBLE_EQ(f("S3A", "proceed3", 1)->numValue, 5000);
    EXPECT_DOUBLE_EQ(f("S3", "line132", 0)->numValue, 1200);
}

TEST_F(CapitalGains, ForeclosureGainsAndTheGiftMark) {
    type("S3", "second_mortgage_proceeds", "10000");
    type("S3", "sixth_ACB", "4000");
    type("S3", "first_proceeds", "1000");
    // Line 199: (10,000 - 4,000 + 1,000) / 2 = 3,500; line 5230 is min(3,500, 5,000).
    EXPECT_DOUBLE_EQ(f("S3", "line199")->numValue, 3500);
    EXPECT_DOUBLE_EQ(f("S3", "line5230")->numValue, 3500);
    type("S3", "giftDonation", "X");
    EXPECT_DOUBLE_EQ(f("S3", "capital_property_gift")->numValue, 0);
    type("S3", "forth_proceeds", "100");
    EXPECT_DOUBLE_EQ(f("S3", "capital_property_gift")->numValue, 1);
}

// Personal-use property: a loss is not deductible, neither alone nor against
// the gain on another property, so line 158 is never below zero.
TEST_F(CapitalGains, PersonalUsePropertyLossesAreNotDeductible) {
    tp(0)->addForm("S3");
    FormData* second = tp(0)->form("S3")->copy(1);
    ASSERT_NE(second, nullptr);
    auto enter = [&](FormData* copy, const char* field, const char* text) {
        currForm = "S3";
        currFormIndex = copy->copyIndex();
        ASSERT_TRUE(enterValue(copy, copy->field(field), text));
    };
    FormData* first = tp(0)->form("S3")->copy(0);
    struct Case { const char* proceeds1; const char* acb1; const char* proceeds2; const char* acb2; double line158; };
    for (const Case& c : {Case{"1000", "5000", "", "", 0}, Case{"1000", "5000", "9000", "6000", 3000},
                          Case{"8000", "6000", "9000", "6000", 5000}}) {
        enter(first, "seventh_proceeds", c.proceeds1);
        enter(first, "seventh_ACB", c.acb1);
        enter(second, "seventh_proceeds", c.proceeds2);
        enter(second, "seventh_ACB", c.acb2);
        EXPECT_DOUBLE_EQ(f("S3", "line158")->numValue, c.line158) << c.proceeds1 << " " << c.proceeds2;
        EXPECT_DOUBLE_EQ(f("S3", "line191")->numValue, c.line158);
    }
}

TEST_F(CapitalGains, DonationsTransferredToTheSpouse) {
    twoReturns();
    type("DONATION", "chart01_amount1", "1000", 0);
    EXPECT_DOUBLE_EQ(f("DONATION", "transfer1_available", 0)->numValue, 1000);
    EXPECT_FALSE(type("DONATION", "transferTo1", "1000.01", 0));
    EXPECT_EQ(lastMessage(), "You can't transfer more Canadian donations than the amount available.");
    EXPECT_TRUE(type("DONATION", "transferTo1", "500", 0));
    EXPECT_DOUBLE_EQ(f("DONATION", "transferFrom1", 1)->numValue, 500);
    EXPECT_DOUBLE_EQ(f("S9", "line1", 1)->numValue, 500);
    EXPECT_DOUBLE_EQ(f("S9", "line1", 0)->numValue, 500);
    // A lower receipt lowers the transfer with it.
    type("DONATION", "chart01_amount1", "300", 0);
    EXPECT_DOUBLE_EQ(f("DONATION", "transferTo1", 0)->numValue, 300);
    EXPECT_DOUBLE_EQ(f("S9", "line1", 1)->numValue, 300);
}

TEST_F(CapitalGains, UsDonationsAreLimitedTo75PercentOfUsIncome) {
    type("DONATION", "chart01_amount1_1", "10000");
    type("DONATION", "US_net_income", "8000");
    EXPECT_DOUBLE_EQ(f("DONATION", "US_donation_limit")->numValue, 6000);
    EXPECT_DOUBLE_EQ(f("DONATION", "allow_US_donation")->numValue, 6000);
    EXPECT_DOUBLE_EQ(f("DONATION", "US_donation_carry")->numValue, 4000);
}
