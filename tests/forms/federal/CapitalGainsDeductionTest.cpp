// T657: the capital gains deduction and its limits.
#include "forms/federal/SpecialFormTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class CapitalGainsDeduction : public SpecialFormTestModel {
protected:
    CapitalGainsDeduction() : SpecialFormTestModel("T657") {}
};

}  // namespace

TEST_F(CapitalGainsDeduction, NoGainsNoDeduction) {
    EXPECT_EQ(num("line32"), 375000);
    EXPECT_EQ(num("line38"), 250000);
    EXPECT_EQ(num("line47"), 0);
    EXPECT_EQ(f("T1", "line254")->numValue, 0);
    EXPECT_EQ(print(), -1);
}

// A gain of 100,000 on small business shares: the annual and cumulative limits
// are half of it, the first lifetime limit is still whole, so the deduction is
// the least of the four limits; earlier deductions and the cumulative net
// investment loss lower it.
TEST_F(CapitalGainsDeduction, LimitsOnASmallBusinessShareGain) {
    store("S3", "line107", "100000");
    store("S3", "line199", "50000");
    EXPECT_DOUBLE_EQ(num("line4"), 50000);
    EXPECT_DOUBLE_EQ(num("line9"), 50000);
    EXPECT_DOUBLE_EQ(num("line14"), 50000);
    EXPECT_DOUBLE_EQ(num("line31"), 50000);
    EXPECT_DOUBLE_EQ(num("line34"), 375000);
    EXPECT_DOUBLE_EQ(num("line37"), 50000);
    EXPECT_EQ(num("line44"), 0);  // line 37 is not below line 14
    EXPECT_DOUBLE_EQ(num("line47"), 50000);
    EXPECT_DOUBLE_EQ(f("T1", "line254")->numValue, 50000);
    EXPECT_EQ(print(), 0);
    // Investment expenses of the cumulative limit.
    ASSERT_TRUE(type("T657", "line25", "12000"));
    EXPECT_DOUBLE_EQ(num("line31"), 38000);
    EXPECT_DOUBLE_EQ(num("line47"), 38000);
    // Deductions of earlier years above the lifetime limit bring it to 0.
    ASSERT_TRUE(type("T657", "chart2_line_a", "380000"));
    EXPECT_EQ(num("line34"), 0);
    EXPECT_EQ(num("line40"), 0);
    EXPECT_EQ(num("line47"), 0);
    ASSERT_TRUE(type("T657", "chart2_line_a", ""));
    // The amount chosen caps the deduction; 0 is a choice, blank is none.
    ASSERT_TRUE(type("T657", "line47_1", "10000"));
    EXPECT_DOUBLE_EQ(num("line47"), 10000);
    ASSERT_TRUE(type("T657", "line47_1", "0"));
    EXPECT_EQ(num("line47"), 0);
    ASSERT_TRUE(type("T657", "line47_1", ""));
    EXPECT_DOUBLE_EQ(num("line47"), 38000);
}

TEST_F(CapitalGainsDeduction, EarlierDeductionsByInclusionRate) {
    ASSERT_TRUE(type("T657", "chart2_line_h", "900"));
    EXPECT_EQ(value("T657", "chart2_line_i"), "0");
    struct Case {
        const char* rate;
        double line_i;
    };
    // 40% is no rate a 2000 return could have: it counts as not known.
    for (const Case& c : {Case{"50", 0}, Case{"75", 300}, Case{"40", 0}}) {
        SCOPED_TRACE(c.rate);
        store("CARRY", "IR", c.rate);
        EXPECT_NEAR(num("chart2_line_i"), c.line_i, 0.005);
        EXPECT_NEAR(num("chart2_line_k"), 900 - c.line_i, 0.005);
    }
    ASSERT_TRUE(type("T657", "chart2_line_b", "400"));
    EXPECT_DOUBLE_EQ(num("chart2_line_c"), 100);
    // The chart of earlier gains: column G what remains of column A.
    ASSERT_TRUE(type("T657", "colA_line4", "1000"));
    ASSERT_TRUE(type("T657", "colC_line4", "700"));
    ASSERT_TRUE(type("T657", "colD_line4", "200"));
    EXPECT_DOUBLE_EQ(num("colE_line4"), 500);
    EXPECT_DOUBLE_EQ(num("colG_line4"), 500);
    ASSERT_TRUE(type("T657", "colA_line1", "300"));
    ASSERT_TRUE(type("T657", "colB_line1", "100"));
    EXPECT_DOUBLE_EQ(num("line26"), 700);
}

TEST_F(CapitalGainsDeduction, Line24IsAtMost2000) {
    EXPECT_FALSE(type("T657", "line24", "2000.01"));
    EXPECT_EQ(lastMessage(), "Line 24 can't be more than $2,000.");
    EXPECT_TRUE(type("T657", "line24", "2000"));
}

// T2017: the reserves reach Schedule 3 and the capital gains deduction once the form is in use.
TEST_F(CapitalGainsDeduction, ReservesOfT2017) {
    EXPECT_EQ(f("T2017", "line6706")->numValue, 0);  // read as 0 before the form is used
    ASSERT_TRUE(type("T2017", "line6680", "10000"));
    ASSERT_TRUE(type("T2017", "line6681", "4000"));
    ASSERT_TRUE(type("T2017", "line6703", "1000"));
    ASSERT_TRUE(type("T2017", "line6704", "3000"));  // a larger reserve this year: a negative net
    EXPECT_DOUBLE_EQ(f("T2017", "lineA")->numValue, 6000);
    EXPECT_DOUBLE_EQ(f("T2017", "line6683")->numValue, 6000);
    EXPECT_DOUBLE_EQ(f("T2017", "line6705")->numValue, -2000);
    EXPECT_DOUBLE_EQ(f("T2017", "line6706")->numValue, 4000);
    EXPECT_DOUBLE_EQ(f("S3", "line192")->numValue, 4000);
    EXPECT_DOUBLE_EQ(num("line1"), 6000);
    EXPECT_DOUBLE_EQ(num("line41"), 6000);
}

// T1170: the gain on a gift by the eligible amount, the gifts before May 2, 2006,
// and the totals Schedule 3 and the minimum tax take.
TEST_F(CapitalGainsDeduction, GiftsOfCapitalProperty) {
    auto enterRow = [](const char* prefix, const char* year, const char* month, const char* day) {
        for (auto [column, text] : {std::pair{"col2_line1", "10000"}, std::pair{"col3_line1", "4000"},
                                    std::pair{"col6_line1", "5000"}, std::pair{"year_line1", year},
                                    std::pair{"month_line1", month}, std::pair{"day_line1", day}})
            ASSERT_TRUE(type("T1170", (std::string(prefix) + column).c_str(), text));
    };
    enterRow("mutual_fund_", "2006", "4", "30");
    EXPECT_DOUBLE_EQ(f("T1170", "mutual_fund_col5_line1")->numValue, 6000);
    EXPECT_DOUBLE_EQ(f("T1170", "mutual_fund_col7_line1")->numValue, 3000);
    EXPECT_DOUBLE_EQ(f("T1170", "mutual_fund_col7_1_line1")->numValue, 3000);
    EXPECT_DOUBLE_EQ(f("T1170", "line1")->numValue, 3000);
    EXPECT_DOUBLE_EQ(f("T1170", "line6822")->numValue, 10000);
    EXPECT_DOUBLE_EQ(f("S3", "line131")->numValue, 10000);
    EXPECT_DOUBLE_EQ(f("T691", "line6789")->numValue, 3000);
    struct Case {
        const char *year, *month, *day;
        double col7_1;
    };
    for (const Case& c : {Case{"2006", "5", "2", 0}, Case{"", "", "", 0}, Case{"2005", "", "", 3000},
                          Case{"2006", "", "", 0}}) {
        SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day);
        enterRow("bond_", c.year, c.month, c.day);
        EXPECT_DOUBLE_EQ(f("T1170", "bond_col7_1_line1")->numValue, c.col7_1);
    }
    EXPECT_DOUBLE_EQ(f("T1170", "line2")->numValue, 3000);
    // No proceeds: no division, no gain.
    ASSERT_TRUE(type("T1170", "land_col6_line4", "500"));
    EXPECT_EQ(value("T1170", "land_col7_line4"), "0");
}
