// The moving expenses deduction: distances, the deduction and the amount
// carried forward, the line 9 limit and printing.
#include "forms/federal/IDTestModel.h"
#include "platform/Foundation.h"

using namespace qm;
using namespace qmtest;

namespace {

class MovingExpenses : public IDTestModel {
protected:
    static FormBase* move() { return tp(0)->form("T1-M"); }
    static FormData* copy() { return move()->copy(0); }
    static void putInUse() { use("T1-M"); }
    // Hides the inherited type(), so the using-declaration that follows brings the three-argument
    // form back for entries on ID.
    static bool type(const char* field, const char* text) { return IDTestModel::type("T1-M", field, text); }
    using IDTestModel::type;
    static double num(const char* field) { return copy()->field(field)->numValue; }
};

}  // namespace

TEST_F(MovingExpenses, BeforeUseOnlyTheLinesOtherFormsReadExist) {
    EXPECT_EQ(move()->formAlias, "Move");
    ASSERT_EQ(copy()->fields().size(), 2u);
    EXPECT_NE(copy()->field("carryForward"), nullptr);
    EXPECT_NE(copy()->field("line20"), nullptr);
    EXPECT_EQ(copy()->printNum(), -1);
}

TEST_F(MovingExpenses, DeductionDependsOnTheDistanceAndTheLimit) {
    putInUse();
    struct Case {
        const char *d1, *d2, *line16, *line17, *line19;
        double distance3, line18, line20, carryForward;
    };
    const Case cases[] = {
        {"100", "61", "8000", "0", "5000", 39, 8000, 0, 0},      // under 40 km: nothing
        {"100", "60", "8000", "0", "5000", 40, 8000, 5000, 3000},
        {"100", "50", "8000", "0", "9000", 50, 8000, 8000, 0},
        {"50", "80", "8000", "0", "5000", 0, 8000, 0, 0},        // closer to the old place
        {"100", "50", "1000", "1500", "5000", 50, 0, 0, 0},      // line 17 above line 16
    };
    // The rows share one form without a reset, so each must type all five inputs.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.d1) + " " + c.d2 + " " + c.line16 + " " + c.line19);
        type("distance_line1", c.d1);
        type("distance_line2", c.d2);
        type("line1", c.line16);
        type("line17", c.line17);
        type("line19", c.line19);
        EXPECT_EQ(num("distance_line3"), c.distance3);
        EXPECT_EQ(num("line16"), doubleValue(c.line16));
        EXPECT_EQ(num("line18"), c.line18);
        EXPECT_EQ(num("line20"), c.line20);
        EXPECT_EQ(num("carryForward"), c.carryForward);
    }
}

TEST_F(MovingExpenses, LineSixteenAddsLinesOneToFifteen) {
    putInUse();
    for (int i = 1; i <= 15; ++i) type(format("line%i", i).c_str(), format("%i", i).c_str());
    EXPECT_EQ(num("line16"), 120);
    type("line9", "10");
    // Retyping replaces the 9 entered by the loop, giving 121.
    EXPECT_EQ(num("line16"), 120 - 9 + 10);
}

TEST_F(MovingExpenses, LineNineIsAtMostFiveThousand) {
    putInUse();
    EXPECT_TRUE(type("line9", "5000"));
    EXPECT_FALSE(type("line9", "5000.01"));
    EXPECT_EQ(lastMessage(), "Line 9 can't be more than $5,000.");
    // The refused entry leaves the earlier 5,000 in place.
    EXPECT_EQ(num("line9"), 5000);
    EXPECT_TRUE(type("line9", "4,000"));
}

TEST_F(MovingExpenses, IdentificationAndChoicesAndPrinting) {
    type("ID", "first_name", "Paul");
    type("ID", "SIN", "130-692-544");
    putInUse();
    EXPECT_EQ(copy()->field("first_name")->value, "Paul");
    EXPECT_EQ(copy()->field("SIN")->value, "130692544");
    type("employed", "X");
    type("study", "X");
    // Ticking study clears employed.
    EXPECT_EQ(copy()->field("employed")->value, "");
    // Identification and a ticked box alone do not make the form print; the distance and amounts
    // typed next do.
    EXPECT_EQ(copy()->printNum(), -1);
    type("distance_line1", "100");
    type("line19", "700");
    type("line3", "200");
    EXPECT_EQ(copy()->printNum(), 0);
}
