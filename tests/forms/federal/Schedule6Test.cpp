// Schedule 6: eligibility, the benefit and the supplement by province, the
// spouse's column and one claim per couple.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class Schedule6 : public ScheduleTestModel {
protected:
    Schedule6() : ScheduleTestModel("S6") {}
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "single", "X");
        type("ID", "DOB_year", "1970");
        type("ID", "dec31_province", "ON");
    }
    // Working income from a T4 slip, net income raised by the other amount of line 388.
    static void incomes(const char* working, const char* other) {
        ASSERT_TRUE(type("T4", "box14", working));
        ASSERT_TRUE(type("S6", "line388", other));
    }
};

}  // namespace

TEST_F(Schedule6, SinglePersonBenefit) {
    // Working income W and net income W plus the other amount; line 18 is W less
    // 3,000, at 25 % on line 20, capped at 925; the reduction is 15 % of the net
    // income above 10,500.
    struct Case {
        const char *working, *other;
        double line8, line15, line16, line18, line20, line22, line25, line27, line28;
    };
    const Case cases[] = {
        {"5000", "4000", 5000, 9000, 5000, 2000, 500, 500, 0, 0, 500},
        {"10000", "2000", 10000, 12000, 10000, 7000, 1750, 925, 1500, 225, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        incomes(c.working, c.other);
        EXPECT_EQ(num("eligible"), 1);
        EXPECT_DOUBLE_EQ(num("line7_col1"), c.line8);
        EXPECT_DOUBLE_EQ(num("line8"), c.line8);
        EXPECT_DOUBLE_EQ(num("line15"), c.line15);
        EXPECT_DOUBLE_EQ(num("line16"), c.line16);
        EXPECT_DOUBLE_EQ(num("line18"), c.line18);
        EXPECT_DOUBLE_EQ(num("line20"), c.line20);
        EXPECT_DOUBLE_EQ(num("line22"), c.line22);
        EXPECT_DOUBLE_EQ(num("line25"), c.line25);
        EXPECT_DOUBLE_EQ(num("line27"), c.line27);
        EXPECT_DOUBLE_EQ(num("line28"), c.line28);
        EXPECT_DOUBLE_EQ(num("line42"), c.line28);
        EXPECT_DOUBLE_EQ(f("T1", "line453")->numValue, c.line28);
    }
}

TEST_F(Schedule6, ParametersByProvince) {
    struct Case {
        const char* province;
        double line17, line21, line24, line30, line34cap;
    };
    const Case cases[] = {
        {"SK", 3000, 925, 10500, 1150, 462.5},
        {"AB", 2760, 1010, 11000, 910, 462.5},
        {"BC", 4750, 1150, 11500, 2295, 515},
        {"NU", 6000, 580, 20000, 4800, 290},
    };
    // Working income high enough for the supplement to reach every province's cap.
    incomes("20000", "0");
    type("S6", "line392_yes", "X");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        type("ID", "dec31_province", c.province);
        EXPECT_DOUBLE_EQ(num("line17"), c.line17);
        EXPECT_DOUBLE_EQ(num("line21"), c.line21);
        EXPECT_DOUBLE_EQ(num("line24"), c.line24);
        EXPECT_DOUBLE_EQ(num("line30"), c.line30);
        EXPECT_DOUBLE_EQ(num("line34"), c.line34cap);
    }
    // Quebec, eligible spouse only.
    type("ID", "dec31_province", "QC");
    type("S6", "line382_yes", "X");
    EXPECT_DOUBLE_EQ(num("line21"), 2401.37);
    EXPECT_DOUBLE_EQ(num("line24"), 16291.49);
    EXPECT_DOUBLE_EQ(num("line17"), 3600);
    // Quebec, eligible spouse and dependant.
    type("S6", "line381_yes", "X");
    EXPECT_DOUBLE_EQ(num("line19"), 0.08);
    EXPECT_DOUBLE_EQ(num("line21"), 937.12);
    EXPECT_DOUBLE_EQ(num("line36"), 20977.09);
    // Nunavut, a family.
    type("ID", "dec31_province", "NU");
    EXPECT_DOUBLE_EQ(num("line19"), 0.10);
    EXPECT_DOUBLE_EQ(num("line26"), 0.08);
    type("ID", "dec31_province", "QC");
    type("S6", "line381_no", "X");
    // Halving the supplement's reduction rate.
    type("S6", "line394_yes", "X");
    EXPECT_DOUBLE_EQ(num("line38"), 0.10);
    type("ID", "dec31_province", "BC");
    EXPECT_DOUBLE_EQ(num("line38"), 0.085);
    type("S6", "line394_no", "X");
    EXPECT_EQ(value("S6", "line394_yes"), "");
    EXPECT_DOUBLE_EQ(num("line38"), 0.17);
}

TEST_F(Schedule6, Eligibility) {
    incomes("5000", "4000");
    type("ID", "DOB_year", "1991");
    EXPECT_EQ(num("eligible"), 0);
    EXPECT_EQ(num("line16"), 0);
    EXPECT_EQ(num("line42"), 0);
    type("S6", "line381_yes", "X");
    EXPECT_EQ(num("eligible"), 1);
    type("S6", "line381_no", "X");
    type("ID", "DOB_year", "1970");
    EXPECT_EQ(num("eligible"), 1);
    // Four months of full-time study without an eligible dependant.
    store("T2202A", "fullTimeTotal", "4");
    EXPECT_EQ(num("eligible"), 0);
    type("S6", "line381_yes", "X");
    EXPECT_EQ(num("eligible"), 1);
    store("T2202A", "fullTimeTotal", "");
    // In prison.
    type("S6", "self_in_prison", "X");
    EXPECT_EQ(num("eligible"), 0);
}

TEST_F(Schedule6, SupplementWithoutTheBenefit) {
    incomes("5000", "4000");
    type("S6", "line391_no", "X");
    EXPECT_EQ(value("S6", "line391_yes"), "");
    type("S6", "line392_yes", "X");
    EXPECT_EQ(num("line28"), 0);
    EXPECT_EQ(num("line29"), 5000);
    EXPECT_DOUBLE_EQ(num("line33"), (5000 - 1150) * 0.25);
    EXPECT_DOUBLE_EQ(num("line34"), 462.5);
    EXPECT_EQ(num("line39"), 0);
    EXPECT_DOUBLE_EQ(num("line42"), 462.5);
}

TEST_F(Schedule6, ScholarshipsOverFiveHundred) {
    store("T4A", "educationAmount", "1200");
    EXPECT_EQ(num("line383"), 700);
    store("T4A", "education_amount_eligible", "X");
    EXPECT_EQ(num("line383"), 0);
}

TEST_F(Schedule6, OneClaimPerCouple) {
    type("ID", "married", "X");
    type("ID", "married", "X", 1);
    twoReturns();
    EXPECT_EQ(value("S6", "line391_yes", 0), "X");
    type("S6", "line391_yes", "", 1);
    EXPECT_TRUE(type("S6", "line391_yes", "X", 1));
    EXPECT_EQ(lastMessage(), "You cannot claim the credit since your spouse has claimed. (form S6)");
    EXPECT_EQ(value("S6", "line391_yes", 1), "");
    EXPECT_EQ(value("S6", "line391_no", 1), "");
    EXPECT_EQ(value("S6", "line391_yes", 0), "X");

    // The spouse's column comes from the other return behind the eligible-spouse answer.
    type("T4", "box14", "4000", 1);
    EXPECT_EQ(num("line3_col2"), 0);
    type("S6", "line382_yes", "X", 0);
    EXPECT_EQ(num("line3_col2"), 4000);
    EXPECT_EQ(num("line387"), 4000);
}
