// Schedule 10: PPIP premiums on self-employment and outside-Quebec income, EI
// premiums and their refund, printing by province.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

// Checks S10 by feeding amounts from S8 and T4 and reading the premiums, the refund and the print
// result back. The province on ID decides whether the form is in use, so each test sets it first.
class Schedule10 : public ScheduleTestModel {
protected:
    Schedule10() : ScheduleTestModel("S10") {}
};

}  // namespace

TEST_F(Schedule10, PPIPOnSelfEmployment) {
    type("ID", "dec31_province", "QC");
    EXPECT_TRUE(used("S10"));
    EXPECT_EQ(value("S10", "line2"), "62000");
    store("S8", "sl_line27", "70000");
    EXPECT_EQ(num("line379"), 70000);
    EXPECT_EQ(num("line5"), 62000);
    EXPECT_NEAR(num("line6"), 533.20, 1e-6);
    EXPECT_NEAR(num("line7"), 233.12, 0.005);
    EXPECT_NEAR(num("line10"), 300.08, 1e-6);
    EXPECT_EQ(print(), 0);

    // Insurable employment earnings of 62,000 leave nothing for self-employment.
    store("T4", "PPIP_insurable_earning", "62000");
    EXPECT_EQ(num("line4"), 0);
    EXPECT_EQ(num("line6"), 0);
    EXPECT_EQ(num("line10"), 0);
}

TEST_F(Schedule10, EIPremiumsAndTheRefund) {
    type("ID", "dec31_province", "QC");
    store("T4", "box18", "100");
    struct Case {
        const char* earnings;
        double line17, line18, line21;
    };
    // Earnings count from 2,000 up to 42,300. At 2,000 the premium is 1.38 %, or 27.60, and 100 -
    // 27.60 = 72.40 comes back; below 2,000 the whole 100 does.
    const Case cases[] = {
        {"1999.99", 0, 0, 100},
        {"2000", 2000, 27.60, 72.40},
        {"50000", 42300, 583.74, 0},  // premiums deducted below those payable: no refund
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earnings);
        store("T4", "line5478", c.earnings);
        EXPECT_DOUBLE_EQ(num("line17"), c.line17);
        EXPECT_NEAR(num("line18"), c.line18, 1e-9);
        EXPECT_NEAR(num("line21"), c.line21, 1e-9);
    }
}

TEST_F(Schedule10, OnlyQuebecResidentsUseAndPrintIt) {
    type("ID", "dec31_province", "ON");
    EXPECT_FALSE(used("S10"));
    store("S8", "sl_line27", "70000");
    EXPECT_EQ(print(), -1);
    // The income stored under ON is kept, so changing the province is enough to make the form
    // print.
    type("ID", "dec31_province", "QC");
    EXPECT_TRUE(used("S10"));
    EXPECT_EQ(print(), 0);
}
