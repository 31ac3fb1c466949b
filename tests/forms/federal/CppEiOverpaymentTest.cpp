// T2204: the months of the year, the yearly maximums, the Quebec column and the
// EI thresholds.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class CppEiOverpayment : public ScheduleTestModel {
protected:
    CppEiOverpayment() : ScheduleTestModel("T2204") {}
    void SetUp() override {
        ScheduleTestModel::SetUp();
        type("ID", "dec31_province", "ON");
    }
};

}  // namespace

// Months are counted after the month of the 18th birthday, but up to and including the month of
// the 70th birthday or of death. With May, that is June to December, 7, for the young contributor
// and January to May, 5, for the old one. A pension month of 4 leaves 12 - 4 = 8.
TEST_F(CppEiOverpayment, MonthsByBirthPensionAndDeath) {
    struct Case {
        const char *year, *month, *exempt, *deceasedYear, *deceasedMonth;
        double months;
    };
    const Case cases[] = {
        {"1991", "5", "", "", "", 7},       // 18 in May
        {"1939", "5", "", "", "", 5},       // 70 in May
        {"1992", "5", "", "", "", 0},       // 18 after the year
        {"1938", "5", "", "", "", 0},       // 70 before the year
        {"", "", "", "", "", 0},            // no year of birth
        {"1960", "1", "4", "", "", 8},      // CPP pension from April
        {"1960", "1", "", "2009", "6", 6},  // died in June
        {"1960", "1", "", "2008", "6", 12}, // died in an earlier year
        {"1991", "5", "4", "2009", "3", 7}, // the 18th birthday decides before the pension and death
    };
    ASSERT_TRUE(type("T4A(P)", "box20", "5000"));
    // The cases share one return, so each pass types every field again, blanks included; otherwise
    // a death or pension month from an earlier case would shorten the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month + " exempt " + c.exempt + " died " + c.deceasedYear);
        type("ID", "DOB_year", c.year);
        type("ID", "DOB_month", c.month);
        type("ID", "deceased_year", c.deceasedYear);
        type("ID", "deceased_month", c.deceasedMonth);
        ASSERT_TRUE(type("T4A(P)", "box21", c.exempt));
        // Box 14 goes in and out with the exempt month, so cases without a pension month have no
        // amount here.
        ASSERT_TRUE(type("T4A(P)", "box14", *c.exempt ? "1000" : ""));
        EXPECT_EQ(num("month"), c.months);
    }
}

// At 59 the birth date limits nothing, so the slips alone decide: 12 - 5 = 7 months. Taking the
// first slip's month 3 would give 9.
TEST_F(CppEiOverpayment, TheLargerExemptMonthOfTwoPensionSlipsCounts) {
    type("ID", "DOB_year", "1950");
    ASSERT_TRUE(type("T4A(P)", "box20", "5000"));
    ASSERT_TRUE(type("T4A(P)", "box14", "1000"));
    ASSERT_TRUE(type("T4A(P)", "box21", "3"));
    // The second copy must exist before enter() can address it by index 1.
    taxpayerAt(0)->addForm("T4A(P)");
    ASSERT_TRUE(enter("T4A(P)", "box20", "5000", 1));
    ASSERT_TRUE(enter("T4A(P)", "box16", "500", 1));
    ASSERT_TRUE(enter("T4A(P)", "box21", "5", 1));
    EXPECT_EQ(num("month"), 7);
}

// No birth year means 0 months, which prorates the maximums to 0, so the whole 1,300 comes back
// although earnings of 30,000 were entered.
TEST_F(CppEiOverpayment, WithoutABirthYearEverythingDeductedIsOverpaid) {
    ASSERT_TRUE(type("T4", "box14", "30000"));
    ASSERT_TRUE(type("T4", "box16", "1300"));
    for (const char* f : {"part1_line1_1", "part1_line2_1", "part1_line3_1", "part1_line5_1", "part1_line3",
                          "part1_line5"})
        EXPECT_EQ(num(f), 0) << f;
    EXPECT_EQ(num("part1_line6"), 1300);
    EXPECT_EQ(f("T1", "line448")->numValue, 1300);
    EXPECT_EQ(print(), 0);
}

TEST_F(CppEiOverpayment, QppContributionsAloneUseTheWholeYear) {
    type("ID", "DOB_year", "1991");
    type("ID", "DOB_month", "5");
    ASSERT_TRUE(type("T4", "box14", "30000"));
    ASSERT_TRUE(type("T4", "box17", "1300"));
    // The month count itself stays at 7; only the maximum and the exemption below ignore it.
    EXPECT_EQ(num("month"), 7);
    EXPECT_EQ(num("part1_line1_1"), 46300);
    EXPECT_EQ(num("part1_line2_1"), 3500);
    EXPECT_EQ(num("part1_line3_1"), 42800);
    // (46,300 - 3,500) x 4.95% = 2,118.60.
    EXPECT_DOUBLE_EQ(num("part1_line5_1"), 2118.6);
    // A box 16 amount brings back the prorated maximums.
    ASSERT_TRUE(type("T4", "box16", "10"));
    // 46,300 x 7 / 12 = 27,008.33; the tolerance of half a cent allows for rounding.
    EXPECT_NEAR(num("part1_line1_1"), 46300 * 7 / 12.0, 0.005);
}

TEST_F(CppEiOverpayment, BothPlansMoveTheCalculationToTheSecondColumn) {
    type("ID", "DOB_year", "1970");
    ASSERT_TRUE(type("T4", "box14", "50000"));
    ASSERT_TRUE(type("T4", "box16", "1000"));
    ASSERT_TRUE(type("T4", "box17", "1500"));
    ASSERT_TRUE(type("T4A(P)", "box20", "1000"));
    ASSERT_TRUE(type("T4A(P)", "box14", "1000"));  // a retirement pension: under both plans
    for (const char* f : {"part1_line1", "part1_line2", "part1_line3", "part1_line4", "part1_line5", "part1_line6"})
        EXPECT_EQ(num(f), 0) << f;
    // The slip's earnings outside Quebec, at the year's maximum, on the filing map.
    EXPECT_EQ(num("part1_line7"), 46300);
    EXPECT_EQ(num("part1_line9"), 46300);
    EXPECT_EQ(num("part1_line10"), 3500);
    EXPECT_EQ(num("part1_line11"), 42800);
    // Both plans' deductions are added, 1,000 + 1,500 = 2,500, and the excess over 2,118.60 is the
    // 381.40 that reaches T1.
    EXPECT_EQ(num("part1_line12"), 2500);
    EXPECT_DOUBLE_EQ(num("part1_line13"), 2118.6);
    EXPECT_NEAR(num("part1_line14"), 381.4, 1e-9);
    EXPECT_NEAR(f("T1", "line448")->numValue, 381.4, 1e-9);
}

// A loss counts as 0 rather than reducing the 20,000 from the slip, while a profit of the same
// size is added to it.
TEST_F(CppEiOverpayment, SelfEmploymentLossLowersNoSlipEarnings) {
    type("ID", "DOB_year", "1970");
    ASSERT_TRUE(type("T4", "box14", "20000"));
    use("T2125");
    store("T2125", "line135", "-5000");
    EXPECT_EQ(num("part1_line1"), 20000);
    store("T2125", "line135", "5000");
    EXPECT_EQ(num("part1_line1"), 25000);
}

TEST_F(CppEiOverpayment, InsurableEarningsThresholds) {
    struct Case {
        const char* earnings;
        double line1, line3, overpaid;
    };
    const Case cases[] = {
        {"1999.99", 0, 0, 50},     // under the minimum: every premium comes back
        {"2000", 2000, 0, 50},     // at the minimum: no premium owed
        {"50000", 42300, 40300, 0},
    };
    type("ID", "DOB_year", "1970");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earnings);
        ASSERT_TRUE(type("T4", "box14", c.earnings));
        ASSERT_TRUE(type("T4", "box18", "50"));
        EXPECT_EQ(num("part2_line1"), c.line1);
        EXPECT_EQ(num("part2_line3"), c.line3);
        EXPECT_DOUBLE_EQ(num("part2_line8"), c.overpaid);
    }
    // The slip still holds the 50,000 of the last case, so this is 1.73% of the capped 42,300. For
    // Quebec it becomes 1.38%, so the order of the cases matters here.
    EXPECT_DOUBLE_EQ(num("part2_line6"), 731.79);
    type("ID", "dec31_province", "QC");
    EXPECT_DOUBLE_EQ(num("part2_line6"), 583.74);
}
