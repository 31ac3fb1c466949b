// The identification form: residence dates, the Yukon First Nation name, the
// spouse's figures and the checks of a typed entry.
#include "forms/federal/IDTestModel.h"
#include "platform/Foundation.h"

using namespace qm;
using namespace qmtest;

namespace {

// Types entries into a headless model and checks what it recalculates from them. type() returns
// whether an entry was accepted, f() gives the field with its stored value and number, shown() its
// display text, and lastMessage() the latest alert. A trailing index picks the return, 0 when left
// out. Entries carry over from step to step inside a test, so their order matters, and setting
// taxpayerNumber to 2 is what makes the two returns act as a couple.
class IDForm : public IDTestModel {
protected:
    // Declaring type here hides the base's version, so the using line below brings it back. Two
    // strings mean an ID field and its text; three mean a form, a field and its text.
    static bool type(const char* field, const char* text, int ret = 0) { return IDTestModel::type("ID", field, text, ret); }
    using IDTestModel::type;
};

// An empty string leaves a box blank. diff is in days and rate is its share of 365 to six
// decimals: 184 / 365 = 0.50411.
struct ResidenceCase {
    const char *entryMonth, *entryDay, *departureMonth, *departureDay;
    double diff, rate;
};

}  // namespace

TEST_F(IDForm, StartsAsAFullYearResident) {
    EXPECT_DOUBLE_EQ(f("ID", "diff")->numValue, 365);
    EXPECT_DOUBLE_EQ(f("ID", "rate")->numValue, 1);
    EXPECT_EQ(shown("ID", "entry_day"), "");
    EXPECT_EQ(shown("ID", "departure_day"), "");
    EXPECT_TRUE(f("ID", "spouse_net_income")->noAutoClear);
    EXPECT_EQ(f("ID", "arrive")->numValue, static_cast<double>(DateSerial(2009, 1, 1)));
    EXPECT_EQ(f("ID", "leave")->numValue, static_cast<double>(DateSerial(2009, 12, 31)));
}

TEST_F(IDForm, ResidenceRateFollowsEntryAndDepartureDates) {
    // Both end days count: February 1 to November 30 is 365 - 31 - 31 = 303 days. Departure on the
    // day of entry still gives 0, not 1.
    const ResidenceCase cases[] = {
        {"", "", "", "", 365, 1},
        {"7", "1", "", "", 184, 0.50411},     // entry on July 1
        {"7", "", "", "", 365, 1},            // a month without a day is no date
        {"", "", "6", "30", 181, 0.49589},    // departure on June 30
        {"3", "5", "3", "5", 0, 0},           // departure on the day of entry
        {"9", "1", "3", "1", 0, 0},           // departure before entry
        {"2", "1", "11", "30", 303, 0.830137},
    };
    for (const ResidenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.entryMonth) + "/" + c.entryDay + " - " + c.departureMonth + "/" + c.departureDay);
        // Blanks are typed too, because the dates of the case before are still on the form: the
        // third case has to clear the day left by the second.
        ASSERT_TRUE(type("ID", "entry_month", c.entryMonth));
        ASSERT_TRUE(type("ID", "entry_day", c.entryDay));
        ASSERT_TRUE(type("ID", "departure_month", c.departureMonth));
        ASSERT_TRUE(type("ID", "departure_day", c.departureDay));
        EXPECT_DOUBLE_EQ(f("ID", "diff")->numValue, c.diff);
        EXPECT_DOUBLE_EQ(f("ID", "rate")->numValue, c.rate);
    }
}

TEST_F(IDForm, YukonFirstNationNameFromItsCode) {
    type("ID", "YT_first_nation_ID", "11001");
    EXPECT_EQ(f("ID", "YT_first_nation_name")->value, "Carcross/Tagish");
    type("ID", "YT_first_nation_ID", "11010");
    const std::string name = f("ID", "YT_first_nation_name")->value;
    // The literal is split where the letter after an escape is itself a hex digit and would be
    // read as part of it. size() counts bytes: 10 of ASCII, two 2-byte and two 3-byte sequences
    // make 20.
    EXPECT_EQ(name, "Ta\xC3\xAD" "an Kw\xE2\x80\xB0" "ch\xC3\xAD\xE2\x80\xB0n");
    EXPECT_EQ(name.size(), 20u);
    type("ID", "YT_first_nation_ID", "11012");
    EXPECT_EQ(f("ID", "YT_first_nation_name")->value.size(), 21u);
    type("ID", "YT_first_nation_ID", "11013");
    EXPECT_EQ(f("ID", "YT_first_nation_name")->value, "Vuntut Gwitchin");
    // 11005 and 11008 lie between codes that have names, so a range check would not do. The first
    // pass also shows that the name left by 11013 is cleared.
    for (const char* none : {"11005", "11008", "11014", "10999"}) {
        type("ID", "YT_first_nation_ID", none);
        EXPECT_EQ(f("ID", "YT_first_nation_name")->value, "") << none;
    }
}

TEST_F(IDForm, ProvinceOfResidenceBecomesTheCurrentProvince) {
    type("ID", "dec31_province", "ON");
    EXPECT_EQ(currProvince, "ON");
    EXPECT_EQ(f("ID", "dec31_province_internal")->value, "ON");
}

TEST_F(IDForm, SpouseSINCannotBeYourOwn) {
    ASSERT_TRUE(type("ID", "SIN", "046-454-286"));
    // Dashes make no difference to the comparison. A refused entry leaves the field as it was:
    // blank here, and 046-454-286 when the person's own SIN is tried below.
    EXPECT_FALSE(type("ID", "spouse_SIN", "046454286"));
    EXPECT_EQ(lastMessage(), "Your SIN cannot be same as your spouse's.");
    EXPECT_FALSE(type("ID", "spouse_SIN", "46454286")) << "the same number without its leading zero";
    EXPECT_EQ(shown("ID", "spouse_SIN"), "");
    ASSERT_TRUE(type("ID", "spouse_SIN", "130-692-544"));
    EXPECT_FALSE(type("ID", "SIN", "130-692-544"));
    EXPECT_EQ(lastMessage(), "Your SIN cannot be same as your spouse's.");
    EXPECT_EQ(shown("ID", "SIN"), "046-454-286");
}

TEST_F(IDForm, SpouseUCCBRefusedOnlyWhenThisCoupleClaimedLine117) {
    // Nothing of the person's own: accepted.
    EXPECT_TRUE(type("ID", "spouse_UCCB", "1200"));
    // Married with a UCCB of one's own: a non-zero spouse UCCB is refused, zero is not.
    type("ID", "married", "X");
    f("T1", "line117")->setFieldValue("600");
    // Counting first proves that the refusal raises exactly one alert; lastMessage() alone could
    // return an older one.
    const std::size_t before = ui.alerts.size();
    EXPECT_FALSE(type("ID", "spouse_UCCB", "1300"));
    ASSERT_EQ(ui.alerts.size(), before + 1);
    EXPECT_EQ(lastMessage(), "Your spouse can't claim UCCB since you've claimed (line 117 of form T1).");
    EXPECT_TRUE(type("ID", "spouse_UCCB", "0"));
    EXPECT_EQ(shown("ID", "spouse_UCCB"), "0.00");
}

TEST_F(IDForm, AdjustedSpouseUCCBIsLimitedByNetIncomePlusRepayment) {
    type("ID", "spouse_UCCB", "1200");
    type("ID", "spouse_net_income", "500");
    type("ID", "spouse_UCCB_repayment", "100");
    // The limit is 500 + 100 = 600, below the 1,200 received; with an income of 5,000 it is 5,100
    // and the whole 1,200 stands.
    EXPECT_DOUBLE_EQ(f("ID", "adjusted_spouse_UCCB")->numValue, 600);
    type("ID", "spouse_net_income", "5000");
    EXPECT_DOUBLE_EQ(f("ID", "adjusted_spouse_UCCB")->numValue, 1200);
}

TEST_F(IDForm, WithTwoReturnsTheSpouseFieldsFollowTheOtherReturn) {
    // Both provinces are set before taxpayerNumber becomes 2, since from then on a province unlike
    // the spouse's is refused.
    type("ID", "dec31_province", "ON", 0);
    type("ID", "dec31_province", "ON", 1);
    taxpayerNumber = 2;
    type("ID", "SIN", "130-692-544", 1);
    type("ID", "first_name", "Anne", 1);
    type("ID", "DOB_year", "1960", 1);
    type("ID", "DOB_month", "4", 1);
    type("ID", "DOB_day", "12", 1);
    f("T1", "line117", 1)->setFieldValue("1200");
    f("T1", "line213", 1)->setFieldValue("50");
    f("T1", "line236", 1)->setFieldValue("25000");
    EXPECT_EQ(shown("ID", "spouse_SIN"), "130-692-544");
    EXPECT_EQ(shown("ID", "spouse_first_name"), "Anne");
    EXPECT_EQ(shown("ID", "spouse_DOB_year"), "1960");
    EXPECT_EQ(shown("ID", "spouse_DOB_month"), "04");
    EXPECT_EQ(shown("ID", "spouse_DOB_day"), "12");
    EXPECT_EQ(shown("ID", "spouse_net_income"), "25,000.00");
    EXPECT_EQ(shown("ID", "spouse_UCCB"), "1,200.00");
    EXPECT_EQ(shown("ID", "spouse_UCCB_repayment"), "50.00");
    EXPECT_DOUBLE_EQ(f("ID", "adjusted_spouse_UCCB")->numValue, 1200);

    // A province other than the spouse's is refused; the spouse's own is accepted.
    EXPECT_FALSE(type("ID", "dec31_province", "AB"));
    EXPECT_EQ(lastMessage(), "You cannot change province of residence since you have spousal return.");
    EXPECT_EQ(shown("ID", "dec31_province"), "ON");
    EXPECT_TRUE(type("ID", "dec31_province", "ON"));
}

TEST_F(IDForm, WithOneReturnAnyProvinceIsAccepted) {
    // The other return holds ON here too, but taxpayerNumber is not raised to 2, so AB is not held
    // against it.
    type("ID", "dec31_province", "ON", 1);
    EXPECT_TRUE(type("ID", "dec31_province", "AB"));
    EXPECT_TRUE(ui.alerts.empty());
}

TEST_F(IDForm, IsNeverPrintedOnItsOwn) {
    EXPECT_EQ(taxpayers[0]->form("ID")->copy(0)->printNum(), -1);
    EXPECT_EQ(taxpayers[0]->form("APPENDIX")->copy(0)->printNum(), -1);
    EXPECT_TRUE(taxpayers[0]->form("BLANK")->copy(0)->fields().empty());
    EXPECT_LT(taxpayers[0]->form("BLANK")->copy(0)->printNum(), 0);
}

// A name or address put together from the identification's parts keeps one
// blank between two parts, none beside a blank part, and is nothing when every
// part is blank, on every form that puts one together.
TEST_F(IDForm, ANameFromPartsHasNoBlankBesideABlankPart) {
    struct Case {
        const char *first, *last, *joined;
    };
    const Case cases[] = {{"Ann", "Lee", "Ann Lee"}, {"Ann", "", "Ann"}, {"", "Lee", "Lee"}, {"", "", ""}};
    const std::pair<const char*, const char*> names[] = {
        {"T1A", "name"},      {"T2125", "name"},        {"T776", "name"},           {"CPT20", "name"},
        {"T626", "employee_name"}, {"T2205", "your_name"}, {"T5004", "investor_name"}, {"T88", "name"},
        {"T1232", "name"}};
    // Done once, before the cases, so the joined names must follow each later entry without the
    // forms being put in use again.
    for (const auto& [form, field] : names) use(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.first + "\" \"" + c.last + "\"");
        ASSERT_TRUE(type("first_name", c.first));
        ASSERT_TRUE(type("last_name", c.last));
        // Street and PO box get the same two texts as the names, so one expected string also
        // serves CPT20's address1.
        ASSERT_TRUE(type("street", c.first));
        ASSERT_TRUE(type("PO_box", c.last));
        for (const auto& [form, field] : names) EXPECT_EQ(value(form, field), c.joined) << form << " " << field;
        EXPECT_EQ(value("CPT20", "address1"), c.joined);
    }
}
