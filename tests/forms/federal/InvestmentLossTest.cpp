// T936: the cumulative net investment loss, its chart A and the limit of line 6811.
#include "forms/federal/SpecialFormTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class InvestmentLoss : public SpecialFormTestModel {
protected:
    InvestmentLoss() : SpecialFormTestModel("T936") {}
};

}  // namespace

TEST_F(InvestmentLoss, ExpensesLessIncomeCarriedForward) {
    store("T1", "line221", "3000");
    store("T1", "line126", "-2000");
    EXPECT_DOUBLE_EQ(num("line2"), 2000);
    EXPECT_EQ(num("line9"), 0);
    ASSERT_TRUE(type("T936", "line6808", "500"));  // counts only with farm income or other deductions
    EXPECT_DOUBLE_EQ(num("lineA"), 5000);
    store("T1", "line232", "1");
    EXPECT_DOUBLE_EQ(num("lineA"), 5500);
    store("T1", "line121", "1000");
    EXPECT_DOUBLE_EQ(num("lineB"), 1000);
    store("CARRY", "CNIL1", "2000");
    store("CARRY", "CNIL3", "10000");
    EXPECT_DOUBLE_EQ(num("line16"), 7500);
    EXPECT_DOUBLE_EQ(num("line19"), 11000);
    EXPECT_EQ(num("lineC"), 0);  // never below 0
    store("CARRY", "CNIL3", "1000");
    EXPECT_DOUBLE_EQ(num("lineC"), 5500);
    EXPECT_DOUBLE_EQ(f("T657", "line28")->numValue, 5500);
    EXPECT_DOUBLE_EQ(f("CARRY", "CNIL2")->numValue, 7500);
    EXPECT_EQ(print(), 0);
    store("T1", "line126", "2000");
    EXPECT_EQ(num("line2"), 0);
    EXPECT_DOUBLE_EQ(num("line9"), 2000);
}

TEST_F(InvestmentLoss, OtherPropertyIncome) {
    store("APPENDIX", "line9907", "300");
    EXPECT_DOUBLE_EQ(num("line6810"), 300);
    // A typed 0 counts as an entry and replaces the 300 from APPENDIX.
    ASSERT_TRUE(type("T936", "line6810_1", "0"));
    EXPECT_EQ(num("line6810"), 0);
    ASSERT_TRUE(type("T936", "line6810_1", "500"));
    EXPECT_EQ(num("line6810"), 0);  // no income on T1 lines 115, 130, 141 or 251
    store("T1", "line115", "100");
    EXPECT_DOUBLE_EQ(num("line6810"), 500);
}

TEST_F(InvestmentLoss, Line6811FollowsTheT1Line130) {
    store("T1", "line130", "1000");
    EXPECT_FALSE(type("T936", "line6811", "1001"));
    EXPECT_EQ(lastMessage(), "Line 6811 can't be greater than line 130 in form T1.");
    ASSERT_TRUE(type("T936", "line6811", "700"));
    EXPECT_DOUBLE_EQ(num("lineB"), 700);
}

TEST_F(InvestmentLoss, ChartANeedsTaxableGains) {
    store("LOSS", "capital_amount5_1", "5000");
    store("LOSS", "capital_thisyear", "5000");  // line 253 takes it up to the taxable gains
    EXPECT_EQ(num("line7"), 0);
    store("S3", "line107", "2000");  // gains eligible for the deduction count half
    store("S3", "line199", "4000");
    EXPECT_DOUBLE_EQ(num("chartA_line3"), 4000);
    EXPECT_EQ(num("chartA_line6"), 0);  // no reserves on Schedule 3
    EXPECT_DOUBLE_EQ(num("chartA_line8"), 1000);
    EXPECT_DOUBLE_EQ(num("chartA_line9"), 3000);
    EXPECT_DOUBLE_EQ(num("chartA_line15"), 3000);
    EXPECT_DOUBLE_EQ(num("line7"), 3000);
    EXPECT_DOUBLE_EQ(f("T657", "line_b")->numValue, 3000);
}
