// CPT20: the limit of the elected earnings, its lowering, the additional
// contributions of several employers, and the share of the year.
#include "forms/federal/ScheduleTestModel.h"
#include "model/LifeCycle.h"

using namespace qm;
using namespace qmtest;

namespace {

class CppElection : public ScheduleTestModel {
protected:
    CppElection() : ScheduleTestModel("CPT20") {}
    void SetUp() override {
        ScheduleTestModel::SetUp();
        type("ID", "dec31_province", "ON");
        type("ID", "DOB_year", "1970");
    }
    static void secondSlip() { taxpayerAt(0)->addForm("T4"); }
};

}  // namespace

TEST_F(CppElection, ElectedEarningsAreLimitedAndFollowTheLimitDown) {
    ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "10000"));
    EXPECT_EQ(num("line4"), 10000);
    EXPECT_EQ(num("line9"), 10000);
    EXPECT_FALSE(type("CPT20", "line10", "10000.01"));
    EXPECT_EQ(lastMessage(), "Line 10 can't be more than the lesser of line 4 and line 9.");
    EXPECT_EQ(value("CPT20", "line10"), "");
    ASSERT_TRUE(type("CPT20", "line10", "10000"));
    EXPECT_EQ(f("S8", "line373")->numValue, 10000) << "Schedule 8 takes the election";

    // A lower line 4 lowers the election; a higher one leaves it.
    ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "6000"));
    EXPECT_EQ(num("line10"), 6000);
    EXPECT_EQ(f("S8", "line373")->numValue, 6000);
    ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "8000"));
    EXPECT_EQ(num("line10"), 6000);

    // While a batch runs, the election stays above a falling limit.
    {
        BatchScope batch;
        ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "4000"));
    }
    EXPECT_EQ(num("line10"), 6000);
    EXPECT_EQ(print(), 0);
}

TEST_F(CppElection, ElectionReachesTheOverpaymentEarnings) {
    ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "5000"));
    ASSERT_TRUE(type("CPT20", "line10", "5000"));
    ASSERT_TRUE(type("T4", "box14", "20000"));
    EXPECT_EQ(f("T2204", "part1_line1")->numValue, 25000);
}

TEST_F(CppElection, ContributionsDeductedGiveTheEarningsCovered) {
    ASSERT_TRUE(type("T4", "box14", "50000"));
    ASSERT_TRUE(type("T4", "box16", "2118.60"));
    EXPECT_EQ(num("line8_1"), 2118.6);
    // Contributions are turned back into earnings by dividing by the rate: 2,118.60 / 0.0495 =
    // 42,800, the most that can be covered in a full year (46,300 - 3,500).
    EXPECT_NEAR(num("line8"), 42800, 0.005);
    EXPECT_EQ(num("line9"), 0);
}

TEST_F(CppElection, AdditionalContributionsNeedTwoSlipsAndTheTick) {
    ASSERT_TRUE(type("T4", "box14", "20000"));
    ASSERT_TRUE(type("T4", "box16", "495"));
    ASSERT_TRUE(type("CPT20", "claim11", "X"));
    EXPECT_EQ(num("line11"), 0) << "one slip";
    secondSlip();
    ASSERT_TRUE(enter("T4", "box14", "10000", 1));
    EXPECT_EQ(num("T4_employment_income1"), 30000);
    EXPECT_NEAR(num("line8"), 10000, 0.005);
    // Earnings of both slips less the exemption and what is already covered: 30,000 - 3,500 - 495
    // / 0.0495 = 16,500. The tick was set while there was one slip and takes effect without being
    // typed again.
    EXPECT_NEAR(num("line11"), 16500, 0.005);
    ASSERT_TRUE(type("CPT20", "claim11", ""));
    EXPECT_EQ(num("line11"), 0);
}

TEST_F(CppElection, AddingOrDeletingAnEmptySlipRecalculatesTheAdditionalContributions) {
    ASSERT_TRUE(type("T4", "box14", "20000"));
    ASSERT_TRUE(type("CPT20", "claim11", "X"));
    EXPECT_EQ(num("line11"), 0);
    secondSlip();
    EXPECT_NEAR(num("line11"), 16500, 0.005);
    // deleForm is given no return, so the current one is set first.
    currTaxpayer = 0;
    deleForm("T4", 1);
    EXPECT_EQ(num("line11"), 0);
}

TEST_F(CppElection, ShareOfTheYearAndBothPlans) {
    // Turning 18 in June: half of the year; the exemption is the lesser of line 1 and 3,500, then prorated.
    type("ID", "DOB_year", "1991");
    type("ID", "DOB_month", "6");
    ASSERT_TRUE(type("T4", "box14", "2000"));
    ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "50000"));
    EXPECT_EQ(num("line5"), 23150);
    // The lesser is taken first: min(2,000, 3,500) x 6 / 12 = 1,000. Prorating 3,500 before
    // comparing would give min(2,000, 1,750) = 1,750.
    EXPECT_EQ(num("line6"), 1000);
    // Under both plans neither the maximum nor the exemption is prorated.
    store("Sfield", "QC_qualifier", "1");
    EXPECT_EQ(num("line5"), 46300);
    EXPECT_EQ(num("line6"), 2000);
    EXPECT_EQ(print(), -1);
}

TEST_F(CppElection, ScheduleEightReadsEachElectionLineItDeclares) {
    // Each pair is a Schedule 8 line and a CPT20 line it must be linked to; one line can have
    // several sources.
    const std::pair<const char*, const char*> reads[] = {
        {"line373", "line10"}, {"line9_1", "line11"},  {"line10", "line10"},  {"line10", "line11"},
        {"line6_QC", "line9"}, {"line6_QC", "line10"}, {"line6_QC", "line11"},
    };
    for (const auto& [line, election] : reads) {
        // Sources are keyed by form and field joined with a plus sign. The comparison is of
        // pointers, so the link must lead to the very field of CPT20, not to one with an equal
        // value.
        FieldData* source = f("S8", line)->calculationLocal.srcField.find(std::string("CPT20+") + election);
        EXPECT_EQ(source, f("CPT20", election)) << "S8 " << line << " reads CPT20 " << election;
    }
    // Elected earnings reach the contributions payable.
    ASSERT_TRUE(type("CPT20", "tax_exempt_self_employment_earnings", "20000"));
    ASSERT_TRUE(type("CPT20", "line10", "20000"));
    EXPECT_NEAR(f("S8", "line10")->numValue, (20000 - 3500) * 0.099, 0.005);
}
