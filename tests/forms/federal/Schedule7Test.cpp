// Schedule 7: the RRSP deduction within the limit, transfers, repayments not
// made and printing.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class Schedule7 : public ScheduleTestModel {
protected:
    Schedule7() : ScheduleTestModel("S7") {}
};

}  // namespace

TEST_F(Schedule7, NothingEnteredNothingPrinted) {
    for (const char* line : {"line5", "line9", "line10", "line208", "line14", "field129"}) EXPECT_EQ(num(line), 0) << line;
    // -1 means that nothing is printed; the filled-in cases of the next test expect 0.
    EXPECT_EQ(print(), -1);
}

TEST_F(Schedule7, DeductionWithinTheLimitAndTheAmountChosen) {
    struct Case {
        const char *contribution, *limit, *chosen, *transfers, *repayment;
        double line10, line208, line14;
    };
    const Case cases[] = {
        {"10000", "", "", "", "", 10000, 10000, 0},          // no limit entered
        {"10000", "6000", "", "", "", 6000, 6000, 4000},
        {"10000", "0", "", "2000", "", 0, 2000, 8000},       // zero limit, transfers still deducted
        {"10000", "6000", "5000", "", "", 5000, 5000, 5000},  // a lower amount chosen
        {"10000", "", "", "12000", "", 0, 10000, 0},         // transfers above the contributions
        {"10000", "", "", "", "12000", 0, 0, 0},             // repayments above the contributions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contribution) + " limit " + c.limit + " chosen " + c.chosen);
        // All five boxes are typed in every row, since a blank has to clear what the row before
        // left.
        ASSERT_TRUE(type("S7", "line2", c.contribution));
        ASSERT_TRUE(type("S7", "RRSPLimit", c.limit));
        ASSERT_TRUE(type("S7", "line10_1", c.chosen));
        ASSERT_TRUE(type("S7", "line240", c.transfers));
        ASSERT_TRUE(type("S7", "line246", c.repayment));
        EXPECT_EQ(num("line10"), c.line10);
        EXPECT_EQ(num("line208"), c.line208);
        EXPECT_EQ(num("line14"), c.line14);
        EXPECT_EQ(print(), 0);
    }
    EXPECT_EQ(num("line208"), f("T1", "line208")->numValue);
}

TEST_F(Schedule7, ZeroLimitIsShownAndDistinctFromNone) {
    type("S7", "RRSPLimit", "0");
    EXPECT_EQ(shown("S7", "RRSPLimit"), "0.00");
    type("S7", "line2", "3000");
    EXPECT_EQ(num("line10"), 0);
    // An empty box also has the amount 0, so the limit must be recognised by its text: "0" allows
    // nothing, while empty means no limit.
    type("S7", "RRSPLimit", "");
    EXPECT_EQ(num("line10"), 3000);
}

TEST_F(Schedule7, RepaymentsNotMadeBecomeIncome) {
    type("S7", "line246_1", "1000");
    type("S7", "line246", "400");
    EXPECT_EQ(num("field129"), 600);
    type("S7", "line262_1", "300");
    type("S7", "line262", "500");  // more than required: nothing negative
    // Each shortfall is floored separately: 1,000 - 400 = 600, and 300 - 500 counts as 0. Netting
    // them would give 400.
    EXPECT_EQ(num("field129"), 600);
    EXPECT_EQ(f("T1", "line129")->numValue, 600);
}
