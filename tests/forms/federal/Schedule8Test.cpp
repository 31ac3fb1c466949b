// Schedule 8: the share of the year, CPP contributions on self-employment and
// the worksheet limit.
#include "forms/federal/ScheduleTestModel.h"
#include "platform/Foundation.h"

using namespace qm;
using namespace qmtest;

namespace {

class Schedule8 : public ScheduleTestModel {
protected:
    Schedule8() : ScheduleTestModel("S8") {}
    static void selfEmployed(const char* amount) {
        use("T2125");
        ASSERT_TRUE(type("T2125", "line135", amount));
    }
};

}  // namespace

TEST_F(Schedule8, ShareOfTheYearByBirthDeathAndPension) {
    struct Case {
        const char *year, *month, *deceased;
        const char* stored;
    };
    const Case cases[] = {
        {"1991", "5", "", "0.583333"},  // turns 18 in May: 7 months
        {"1939", "3", "", "0.250000"},  // turns 70 in March: 3 months
        {"1938", "3", "", "0.000000"},
        {"1992", "1", "", "0.000000"},
        {"1960", "1", "8", "0.666667"},  // died in August
        {"1970", "6", "", "1.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month);
        type("ID", "DOB_year", c.year);
        type("ID", "DOB_month", c.month);
        type("ID", "deceased_month", c.deceased);
        EXPECT_EQ(value("S8", "prorate"), c.stored);
    }
}

TEST_F(Schedule8, ContributionsOnSelfEmployment) {
    type("ID", "DOB_year", "1970");
    type("ID", "dec31_province", "ON");
    selfEmployed("20000");
    EXPECT_EQ(num("line1"), 20000);
    EXPECT_EQ(num("line5"), 20000);
    EXPECT_EQ(num("line6"), 3500);
    EXPECT_EQ(num("line7"), 16500);
    EXPECT_DOUBLE_EQ(num("line8"), 1633.5);
    EXPECT_EQ(num("line9"), 0);
    EXPECT_DOUBLE_EQ(num("line10"), 1633.5);
    EXPECT_DOUBLE_EQ(num("line11"), 816.75);
    // The return takes the contribution on line 421 and half of it on line 222.
    EXPECT_DOUBLE_EQ(f("T1", "line421")->numValue, 1633.5);
    EXPECT_DOUBLE_EQ(f("T1", "line222")->numValue, 816.75);
    EXPECT_EQ(print(), 1);

    selfEmployed("60000");
    EXPECT_EQ(num("line7"), 42800);
    EXPECT_DOUBLE_EQ(num("line8"), 4237.2);

    // A loss stays unprorated and gives no contribution.
    type("ID", "DOB_year", "1991");
    type("ID", "DOB_month", "5");
    store("T2125", "line135", "-5000");
    EXPECT_EQ(num("line1"), -5000);
    EXPECT_EQ(num("line7"), 0);
    EXPECT_EQ(num("line10"), 0);
    EXPECT_EQ(print(), -1);

    // Turning 18 in May: earnings, the maximum and the exemption prorated by 0.583333.
    selfEmployed("60000");
    EXPECT_NEAR(num("line1"), 60000 * 0.583333, 0.005);
    EXPECT_NEAR(num("line5"), 46300 * 0.583333, 0.005);
    EXPECT_NEAR(num("line6"), 3500 * 0.583333, 0.005);
    EXPECT_NEAR(num("line7"), 42800 * 0.583333, 0.005);

    // Under both plans (a retirement pension and QPP contributions beside
    // self-employment outside Quebec) the maximum, the exemption and the
    // contributory limit are not prorated.
    ASSERT_TRUE(type("T4A(P)", "box20", "1000"));
    ASSERT_TRUE(type("T4A(P)", "box14", "1000"));
    ASSERT_TRUE(type("T4", "box14", "1000"));
    ASSERT_TRUE(type("T4", "box17", "50"));
    selfEmployed("100000");
    ASSERT_EQ(value("Sfield", "QC_qualifier"), "1");
    EXPECT_EQ(num("line4"), 1000);  // the slip's pensionable earnings outside Quebec
    EXPECT_EQ(num("line5"), 46300);
    EXPECT_EQ(num("line6"), 3500);
    EXPECT_EQ(num("line7"), 42800);
}

TEST_F(Schedule8, EmployeeContributionsCountAtLeastTheRequiredAmount) {
    type("ID", "DOB_year", "1970");
    selfEmployed("20000");
    // No T4 slip: nothing required, nothing deducted.
    EXPECT_EQ(num("line9_1"), 0);
    // Nothing deducted on 30,000 of T4 earnings: the required 4.95 % over the exemption counts.
    ASSERT_TRUE(type("T4", "box14", "30000"));
    EXPECT_NEAR(num("line9_1"), 0.0495 * (30000 - 3500), 0.005);
    EXPECT_NEAR(num("line9"), 2 * 0.0495 * (30000 - 3500), 0.01);
    // Pensionable earnings 50,000 are capped: 42,800 at 9.9 % less the doubled employee amount.
    EXPECT_NEAR(num("line10"), 4237.2 - 2 * 0.0495 * (30000 - 3500), 0.01);
    // Without self-employment income nothing is payable whatever the slips hold.
    selfEmployed("0");
    EXPECT_EQ(num("line10"), 0);
    EXPECT_EQ(print(), -1);
}

TEST_F(Schedule8, WorksheetLineTwoIsLimitedByCPT20) {
    EXPECT_FALSE(type("S8", "wc445_line2", "10000"));
    EXPECT_EQ(lastMessage(), "Line 2 can't be greater than the lesser of line 4 and line 9 of form CPT20.");
    EXPECT_EQ(value("S8", "wc445_line2"), "");
    EXPECT_TRUE(type("S8", "wc445_line2", "0"));
}
