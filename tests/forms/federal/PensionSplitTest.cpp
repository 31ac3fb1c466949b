// T1032: the part of the split that counts for a younger transferee, the
// months together, and the tax deducted that moves with the split.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class PensionSplit : public ScheduleTestModel {
protected:
    PensionSplit() : ScheduleTestModel("T1032") {}
    // One return: the transferee's figures are typed on the form and the identification form.
    void pensioner(const char* pension, const char* under65Pension) {
        type("ID", "dec31_province", "ON");
        type("ID", "DOB_year", "1944");
        type("ID", "spouse_DOB_year", "1950");
        use("T1032");
        store("WS", "line314_lineA", pension);
        store("WS", "line314_lineA_1", under65Pension);
    }
};

}  // namespace

TEST_F(PensionSplit, SplitToAYoungerTransferee) {
    struct Case {
        const char* under65;
        const char* transfereeBorn;
        double eligible, eligibleInternal, k, kInternal, notCounted;
    };
    const Case cases[] = {
        {"3000", "1950", 1, 1, 1500, 1500, 3500},  // line D_1 1,500 is the least
        {"4000", "1950", 0, 1, 5000, 2000, 3000},  // 4,000 fails the income test only
        {"3000", "1944", 0, 0, 5000, 5000, 0},     // a transferee of 65 takes the whole split
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.under65) + " " + c.transfereeBorn);
        pensioner("20000", c.under65);
        type("ID", "spouse_DOB_year", c.transfereeBorn);
        EXPECT_EQ(num("lineD"), 10000);
        ASSERT_TRUE(type("T1032", "lineE", "5000"));
        EXPECT_EQ(num("lineK_eligible"), c.eligible);
        EXPECT_EQ(num("lineK_eligible_internal"), c.eligibleInternal);
        EXPECT_EQ(num("lineK"), c.k);
        EXPECT_EQ(num("lineK_internal"), c.kInternal);
        EXPECT_EQ(num("line5344"), c.notCounted);
        EXPECT_EQ(num("lineL"), c.k) << "line J is 0";
    }
}

TEST_F(PensionSplit, MonthsTogetherAndTheElectedLimit) {
    pensioner("30000", "0");
    EXPECT_EQ(num("lineD"), 15000);
    ASSERT_TRUE(type("T1032", "line6803", "6"));
    EXPECT_EQ(num("lineB"), 15000);
    EXPECT_EQ(num("lineD"), 7500);
    ASSERT_TRUE(type("T1032", "lineE", "7500"));
    EXPECT_FALSE(type("T1032", "lineE", "7500.01"));
    EXPECT_EQ(lastMessage(), "Line E cannot exceed line D.");
    EXPECT_EQ(num("lineE"), 7500);
    ASSERT_TRUE(type("T1032", "line6803", "12"));
    EXPECT_EQ(num("lineD"), 15000);
    EXPECT_EQ(num("lineE"), 7500) << "a rising maximum leaves the election";
    EXPECT_DOUBLE_EQ(num("split_rate"), 0.25);
    EXPECT_EQ(print(), 0);
}

TEST_F(PensionSplit, NoElectionLeavesEverythingWithThePensioner) {
    pensioner("40000", "0");
    EXPECT_EQ(num("lineH"), 40000);
    EXPECT_EQ(num("split_rate"), 0);
    EXPECT_EQ(num("line6805"), 0);
    EXPECT_EQ(print(), -1);
}
