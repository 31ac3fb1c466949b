// Schedule 11: months of study, the claim within the room the tax leaves, the
// transfer limit and the amount carried forward.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class Schedule11 : public ScheduleTestModel {
protected:
    Schedule11() : ScheduleTestModel("S11") {}
    static void certificate(const char* fullTime, const char* partTime, const char* tuition = "") {
        store("T2202A", "fullTimeTotal", fullTime);
        store("T2202A", "partTimeTotal", partTime);
        store("T2202A", "tuitionTotal", tuition);
    }
};

}  // namespace

TEST_F(Schedule11, FullTimeMonthsComeFirstAndTheTotalIsTwelve) {
    struct Case {
        const char *fullTime, *partTime;
        double line6_1, line3_1;
    };
    const Case cases[] = {{"14", "0", 12, 0}, {"10", "5", 10, 2}, {"4", "8", 4, 8}, {"12", "3", 12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fullTime) + " + " + c.partTime);
        certificate(c.fullTime, c.partTime);
        EXPECT_EQ(num("line6_1"), c.line6_1);
        EXPECT_EQ(num("line3_1"), c.line3_1);
        EXPECT_EQ(num("line6"), c.line6_1 * 400);
        EXPECT_EQ(num("line7"), c.line6_1 * 65);
        EXPECT_EQ(num("line3"), c.line3_1 * 120);
        EXPECT_EQ(num("line4"), c.line3_1 * 20);
        EXPECT_EQ(num("line9"), c.line6_1 * 465 + c.line3_1 * 140);
    }
}

TEST_F(Schedule11, NoTaxNoClaimEverythingCarriedForward) {
    certificate("8", "0", "3000");
    // 8 x 465 = 3,720 plus tuition 3,000.
    EXPECT_EQ(num("line9"), 6720);
    EXPECT_EQ(num("line13"), 0);
    EXPECT_EQ(num("line17"), 0);
    EXPECT_EQ(num("line23"), 5000);
    EXPECT_EQ(num("line25"), 6720);
    EXPECT_EQ(print(), 0);

    // The transfer is limited by line 23 and reduces what is carried forward.
    EXPECT_FALSE(type("S11", "line327", "5001"));
    EXPECT_EQ(lastMessage(), "Line 327 can't be more than line 23.");
    EXPECT_TRUE(type("S11", "line327", "5000"));
    EXPECT_EQ(num("line25"), 1720);
}

TEST_F(Schedule11, EarlierYearsAreUsedFirstAndATransferFollowsLine23Down) {
    type("ID", "DOB_year", "1985");
    store("CARRY", "federalTuition1", "2000");
    certificate("8", "0", "3000");
    type("S11", "line327", "4000");
    EXPECT_EQ(num("line327"), 4000);
    // Income gives room: earlier years' amounts first, then this year's.
    // Tax 30,000 x 15 % = 4,500 stands for 30,000 at the lowest rate; the other
    // credits are the basic 10,320 and the employment 1,044: room 18,636.
    type("T4", "box14", "30000");
    EXPECT_EQ(num("line11"), 30000);
    EXPECT_EQ(num("line12"), 11364);
    EXPECT_EQ(num("line13"), 18636);
    EXPECT_EQ(num("line14"), 2000);   // the earlier years' 2,000 first
    EXPECT_EQ(num("line16"), 6720);   // then all of this year's 6,720 (16,636 left)
    EXPECT_EQ(num("line17"), 8720);
    EXPECT_EQ(f("S1", "line323")->numValue, 8720);
    // Line 23 fell to 0 (5,000 less the 6,720 claimed): the transfer follows it.
    EXPECT_EQ(num("line20"), 0);      // 8,720 less 8,720 claimed
    EXPECT_EQ(num("line23"), 0);
    EXPECT_EQ(num("line327"), 0);
    EXPECT_EQ(num("line25"), 0);
}
