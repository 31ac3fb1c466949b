// Schedule 2: the amounts typed or taken from the spouse's return, the
// married test and the limits of the entries.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

// Each test types into the running model and reads back whether the entry was accepted, which
// message it raised and what amounts follow from it. A refused entry makes type() return false and
// leaves its reason in lastMessage(). The fixture points num() at S2 of the first return by
// default, so amounts on other forms are read with f(), and the spouse's return is index 1.
const char* const marriedMessage =
    "You must be married or living common-law to claim the credit (form ID).\nIf your marital status changed in this "
    "tax year, designate it in form APPENDIX.";

class Schedule2 : public ScheduleTestModel {
protected:
    Schedule2() : ScheduleTestModel("S2") {}
};

}  // namespace

TEST_F(Schedule2, OnlyAMarriedTaxpayerMayClaim) {
    EXPECT_FALSE(type("S2", "line360", "5000"));
    EXPECT_EQ(lastMessage(), marriedMessage);
    EXPECT_EQ(value("S2", "line360"), "");
    // This entry alone lifts the refusal: the married box in ID stays empty for the whole test.
    type("APPENDIX", "marriageChange", "X");
    EXPECT_TRUE(type("S2", "line360", "5000"));
    EXPECT_FALSE(type("S2", "line360", "5001"));
    EXPECT_EQ(lastMessage(), "Line 360 can't be more than $5,000.");
}

TEST_F(Schedule2, AgeAndDisabilityLimitsFollowTheSpousesBirthYear) {
    type("ID", "married", "X");
    EXPECT_FALSE(type("S2", "line353", "1000"));
    EXPECT_EQ(lastMessage(), "Date of birth for your spouse in form ID has not been entered.");
    type("ID", "spouse_DOB_year", "1945");
    EXPECT_FALSE(type("S2", "line353", "1000"));
    EXPECT_EQ(lastMessage(), "Your spouse must be 65 or older to claim the credit. (Form ID)");
    // Only the year counts here: 1944 + 65 = 2009 passes, while 1945 was refused one step earlier.
    type("ID", "spouse_DOB_year", "1944");
    EXPECT_FALSE(type("S2", "line353", "6409"));
    EXPECT_EQ(lastMessage(), "Line 353 can't be more than $6,408.");
    EXPECT_TRUE(type("S2", "line353", "6408"));

    type("ID", "spouse_DOB_year", "1991");
    // 11,394 is 7,196 plus a supplement of 4,198; a spouse born in 1990 is held to the 7,196
    // alone.
    EXPECT_TRUE(type("S2", "line357", "11394"));
    EXPECT_FALSE(type("S2", "line357", "11395"));
    EXPECT_EQ(lastMessage(), "Line 357 can't be more than $11,394.");
    type("ID", "spouse_DOB_year", "1990");
    EXPECT_FALSE(type("S2", "line357", "7197"));
    EXPECT_EQ(lastMessage(), "Line 357 can't be more than $7,196.");
    EXPECT_FALSE(type("S2", "line355", "2001"));
    EXPECT_EQ(lastMessage(), "Line 355 can't be more than $2,000.");
}

TEST_F(Schedule2, OneReturnTransfersWhatTheSpouseDoesNotNeed) {
    type("ID", "married", "X");
    type("ID", "spouse_DOB_year", "1940");
    type("S2", "line353", "6408");
    type("S2", "line355", "2000");
    type("S2", "line7", "10000");
    type("S2", "line8", "9000");
    // 6,408 + 2,000 = 8,408. The spouse still needs 10,000 - 9,000 = 1,000 of it, which leaves
    // 7,408 to transfer.
    EXPECT_EQ(num("line6"), 8408);
    EXPECT_EQ(num("line351"), 1000);
    EXPECT_EQ(num("line10"), 7408);
    // Credits above the taxable income: the whole total is transferred.
    type("S2", "line8", "12000");
    EXPECT_EQ(num("line351"), 0);
    EXPECT_EQ(num("line10"), 8408);
    EXPECT_EQ(print(), 0);
    EXPECT_EQ(f("S1", "line326")->numValue, 8408);
}

TEST_F(Schedule2, TwoReturnsTakeTheSpousesFigures) {
    type("ID", "married", "X");
    type("ID", "married", "X", 1);
    type("T4", "box14", "40000", 0);
    twoReturns();
    // The spouse's tuition transfer reaches line 360 unless designated to someone else.
    store("S11", "line23", "5000", 1);
    store("S11", "line327", "3000", 1);
    EXPECT_EQ(num("line360"), 3000);
    store("S11", "line327_1", "my father", 1);
    EXPECT_EQ(num("line360"), 0);
    store("S11", "line327_1", "", 1);
    EXPECT_EQ(num("line360"), 3000);
    EXPECT_GT(num("line10"), 0);

    // No federal tax of one's own: nothing is transferred.
    type("T4", "box14", "", 0);
    EXPECT_EQ(num("line10"), 0);
}
