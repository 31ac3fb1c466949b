// T626: the overseas employment tax credit, prorated by the days abroad.
#include "forms/federal/SpecialFormTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class OverseasEmployment : public SpecialFormTestModel {
protected:
    OverseasEmployment() : SpecialFormTestModel("T626") {}
};

}  // namespace

TEST_F(OverseasEmployment, DaysAbroad) {
    ASSERT_TRUE(type("T4", "box73", "400"));
    EXPECT_EQ(num("line6770_2"), 365);
    ASSERT_TRUE(type("T626", "line6770", "30"));
    EXPECT_EQ(num("line6770_1"), 395);
    EXPECT_NEAR(num("lineE"), 86575.34, 0.005);  // not limited to 80,000
    // A deduction prorated by 73 days abroad.
    ASSERT_TRUE(type("T626", "line6770", ""));
    ASSERT_TRUE(type("T4", "box73", "73"));
    store("T1", "line212", "1000");
    EXPECT_DOUBLE_EQ(num("line3"), 1000);
    ASSERT_TRUE(type("T626", "prorate3", "X"));
    EXPECT_DOUBLE_EQ(num("line3"), 200);
}

// A full year abroad earning 60,000 of 100,000: the credit is the federal tax
// on 80 % of 60,000 in proportion of net income; Schedule 1 and the foreign
// tax credit take it.
TEST_F(OverseasEmployment, CreditOnAFullYearAbroad) {
    ASSERT_TRUE(type("T4", "box14", "100000"));
    ASSERT_TRUE(type("T4", "box72", "60000"));
    ASSERT_TRUE(type("T4", "box73", "365"));
    EXPECT_DOUBLE_EQ(num("lineE"), 80000);
    EXPECT_DOUBLE_EQ(num("lineF"), 48000);
    EXPECT_DOUBLE_EQ(num("lineE_F"), 48000);
    // Net income 100,000; federal tax on it 15,069 + (100,000 - 81,452) x 26 % =
    // 19,891.48, less the credits (10,320 + 1,044) x 15 % = 1,704.60: 18,186.88.
    EXPECT_NEAR(num("lineG_1"), 100000, 0.001);
    EXPECT_NEAR(num("lineH_1"), 18186.88, 0.001);
    EXPECT_NEAR(num("line6774"), 8729.70, 0.001);  // 48,000 / 100,000 x 18,186.88 = 8,729.70
    EXPECT_NEAR(f("S1", "line426")->numValue, 8729.70, 0.001);
    EXPECT_NEAR(f("T691", "line62")->numValue, 8729.70, 0.001);
    EXPECT_EQ(print(), 0);
    // Foreign employment income on the federal foreign tax credit is reduced by the part credited here.
    ASSERT_TRUE(type("T2209", "foreign_employment_income_not_from_slips", "60000"));
    EXPECT_DOUBLE_EQ(f("T2209", "line433")->numValue, 12000);
}

TEST_F(OverseasEmployment, ExclusiveBoxes) {
    ASSERT_TRUE(type("T626", "construction", "X"));
    ASSERT_TRUE(type("T626", "exploration", "X"));
    EXPECT_EQ(value("T626", "construction"), "");
    ASSERT_TRUE(type("T626", "outside_canada_yes", "X"));
    ASSERT_TRUE(type("T626", "outside_canada_no", "X"));
    EXPECT_EQ(value("T626", "outside_canada_yes"), "");
    ASSERT_TRUE(type("T626", "person", "X"));
    ASSERT_TRUE(type("T626", "corporation", "X"));
    EXPECT_EQ(value("T626", "person"), "");
    EXPECT_EQ(value("T626", "exploration"), "X");
}
