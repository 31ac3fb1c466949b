// What an answer on the identification form changes in the rest of the return:
// the province, the marital status, the birth years, the name and the GST/HST
// credit application.
#include "forms/federal/IDTestModel.h"
#include "platform/Foundation.h"

using namespace qm;
using namespace qmtest;

namespace {

// Fixture for typing answers on the ID form and reading their effects on other forms, on the
// workbook and in the recorded interface events.
class IDCoupling : public IDTestModel {
protected:
    // Hides the base helper so that the form is fixed to ID. The last argument picks the return, 0
    // being the first; value below still takes a form, because most effects land outside ID.
    static bool type(const char* field, const char* text, int ret = 0) { return IDTestModel::type("ID", field, text, ret); }
    static std::string value(const char* form, const char* field, int ret = 0) { return IDTestModel::value(form, field, ret); }
};

}  // namespace

TEST_F(IDCoupling, ExclusiveAnswersClearEachOther) {
    // The second box of a pair is typed last, so it is the one expected to keep its X.
    const std::pair<const char*, const char*> pairs[] = {
        {"language_english", "language_french"}, {"NT_first_nation_yes", "NT_first_nation_no"},
        {"NL_Inuit_land_yes", "NL_Inuit_land_no"}, {"YT_first_nation_yes", "YT_first_nation_no"},
        {"citizen_yes", "citizen_no"}, {"election_canada_yes", "election_canada_no"}, {"GST_yes", "GST_no"}};
    for (const auto& [a, b] : pairs) {
        type(a, "X");
        type(b, "X");
        EXPECT_EQ(value("ID", a), "") << a;
        EXPECT_EQ(value("ID", b), "X") << b;
        // Both boxes of a pair may be blank at once: emptying b must not tick a, which was cleared
        // a step earlier.
        type(b, "");
        EXPECT_EQ(value("ID", a), "") << "emptying one box leaves the other alone: " << a;
    }
    // The marital status is a group of six boxes rather than a pair, so one change within it is
    // tried separately.
    type("widowed", "X");
    type("separated", "X");
    EXPECT_EQ(value("ID", "widowed"), "");
    EXPECT_EQ(value("ID", "separated"), "X");
}

TEST_F(IDCoupling, ProvinceChangeSwitchesProvincialFormsAndResetsTheWindows) {
    taxpayers[0]->addForm("S5");
    taxpayers[0]->addForm("S5");
    ASSERT_EQ(tp(0)->form("S5")->copyCount(), 2u);
    // Every copy gets an amount, so that a reset reaching just copy 0 would fail the loop further
    // down.
    for (FormData* copy : tp(0)->form("S5")->formDatas) copy->field("chart2_amount5833")->setFieldValue("250");
    store("APPENDIX", "spouseNonResident", "X");

    type("dec31_province", "AB");
    EXPECT_EQ(currProvince, "AB");
    EXPECT_TRUE(used("AB428"));
    EXPECT_FALSE(used("S10"));
    type("dec31_province", "BC");
    EXPECT_FALSE(used("AB428"));
    EXPECT_TRUE(used("BC428"));
    // Visited marks accumulate: AB stays marked although the return has moved on to BC and AB428
    // is out of use.
    EXPECT_TRUE(thisWorkBook->visited("AB"));
    EXPECT_TRUE(thisWorkBook->visited("BC"));
    type("dec31_province", "QC");
    EXPECT_TRUE(used("S10"));
    EXPECT_FALSE(used("BC428"));

    // Read after three changes of province, so these checks show that the answer and amounts were
    // reset, not which change did it. The same holds for the hasEvent checks, since the events are
    // not cleared in between.
    EXPECT_EQ(value("APPENDIX", "spouseNonResident"), "");
    for (FormData* copy : tp(0)->form("S5")->formDatas) EXPECT_EQ(copy->field("chart2_amount5833")->value, "0");
    EXPECT_EQ(lastEvent("showForm:"), "showForm:ID 0 1");
    EXPECT_TRUE(ui.hasEvent("hideQuickJump:"));
    EXPECT_TRUE(ui.hasEvent("closeReview:"));
    EXPECT_TRUE(ui.hasEvent("generateFormList:"));
    EXPECT_EQ(currForm, "ID");
}

TEST_F(IDCoupling, ProvinceChangeMovesTheInterviewOffAnotherProvincesPage) {
    InterviewPages& pages = *tp(0)->interviewPages;
    type("single", "X");
    type("DOB_year", "1960");
    type("dec31_province", "AB");

    // The walk from the federal credits summary links the new province's pages.
    pages.currPage = "I4mn41AB";
    // The current page belongs to AB, which the return is leaving, so the interview must land on a
    // BC page instead of staying on one that no longer applies.
    type("dec31_province", "BC");
    EXPECT_EQ(pages.currPage, "I4mn40BC");
    EXPECT_EQ(lastEvent("loadInterviewPage:"), "loadInterviewPage:I4mn40BC");
    EXPECT_TRUE(pages.getShowed("I4mn40BC"));
    // The second return, where nothing was typed, must find the page too, as the first of its own
    // BCPages.
    EXPECT_EQ(tp(1)->interviewPages->findPage2("I4mn40BC"), tp(1)->interviewPages->BCPages.objectAtIndex(0));

    // Without this the load of I4mn40BC above would still be the last loadInterviewPage event, and
    // the empty result expected below could not show that no page was loaded.
    ui.events.clear();
    pages.currPage = "I3mn1";
    type("dec31_province", "ON");
    EXPECT_EQ(pages.currPage, "I3mn1");
    EXPECT_EQ(lastEvent("loadInterviewPage:"), "");
    EXPECT_EQ(lastEvent("showForm:"), "showForm:ID 0 1");

    // A page of the new province itself stays; the pages of I5 and I6 are always left.
    pages.currPage = "I4mn41AB";
    // The province goes from ON to AB while the page is already an AB one, so there is nothing to
    // move away from.
    type("dec31_province", "AB");
    EXPECT_EQ(pages.currPage, "I4mn41AB");
    pages.currPage = "I5mn1";
    type("dec31_province", "BC");
    EXPECT_EQ(pages.currPage, "I4mn40BC");
}

TEST_F(IDCoupling, MarriageTicksTheSpouseAmountAndSingleClearsSpouseClaims) {
    type("dec31_province", "MB");
    ASSERT_TRUE(used("MB479"));
    for (const char* form : {"NT479", "SK(S2)", "ON(S2)", "YT(S2)"}) use(form);
    // The income comes before the status, so that the change to married is what ticks claim303
    // below.
    type("spouse_net_income", "5000");
    EXPECT_EQ(value("S1", "claim303"), "") << "not married yet";
    // Three answers that the change to married must clear; they are stored first so that the
    // clearing can be seen.
    store("APPENDIX", "marriageChange", "X");
    store("APPENDIX", "singleLastYear", "X");
    store("APPENDIX", "spouseNoIncome", "X");

    type("married", "X");
    EXPECT_EQ(value("S1", "claim303"), "X");
    EXPECT_EQ(value("MB479", "line7"), "195");
    EXPECT_EQ(value("APPENDIX", "marriageChange"), "");
    EXPECT_EQ(value("APPENDIX", "singleLastYear"), "");
    EXPECT_EQ(value("APPENDIX", "spouseNoIncome"), "");

    for (const auto& [form, field] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NB428", "line6156"}, {"NL428", "line6186"}, {"PE428", "line6342"}, {"NT479", "line6248"},
             {"S2", "line353"}, {"S2", "line357"}, {"SK(S2)", "line5902"}, {"ON(S2)", "line5907"}})
        store(form, field, "300");
    // Kept out of the list above because this amount is expected to survive the change to single.
    store("YT(S2)", "line5907", "300");
    store("APPENDIX", "marriedLastYear", "X");

    type("single", "X");
    EXPECT_EQ(value("ID", "married"), "");
    EXPECT_EQ(value("ID", "single"), "X");
    EXPECT_EQ(value("S1", "claim303"), "");
    EXPECT_EQ(value("APPENDIX", "marriedLastYear"), "");
    // numValue is compared, so a line passes whether it was emptied or set to 0.
    for (const auto& [form, field] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NB428", "line6156"}, {"NL428", "line6186"}, {"PE428", "line6342"}, {"NT479", "line6248"},
             {"S2", "line353"}, {"S2", "line357"}, {"SK(S2)", "line5902"}, {"ON(S2)", "line5907"}})
        EXPECT_EQ(f(form, field)->numValue, 0) << form << " " << field;
    EXPECT_EQ(value("YT(S2)", "line5907"), "300") << "YT(S2) is not cleared";
    EXPECT_EQ(value("MB479", "line7"), "195");
    // With one return the couple may be ended without a message, unlike the case with two returns
    // below.
    EXPECT_TRUE(ui.alerts.empty());
}

TEST_F(IDCoupling, ZeroSpouseIncomeTypedTicksTheSpouseAmountButAStoredZeroDoesNot) {
    type("spouse_net_income", "0");
    EXPECT_EQ(shown("ID", "spouse_net_income"), "0.00");
    // The order of entry matters: income 0 and then married leaves the claim blank, because the
    // amount is 0, while married and then income 0 ticks it, because the display reads 0.00 and is
    // not blank.
    type("married", "X");
    EXPECT_EQ(value("S1", "claim303"), "") << "ticking married tests the amount";
    // Emptied so that the 0 typed next is a new entry; the blank itself ticks nothing.
    type("spouse_net_income", "");
    EXPECT_EQ(value("S1", "claim303"), "");
    type("spouse_net_income", "0");
    EXPECT_EQ(value("S1", "claim303"), "X") << "typing the spouse's income tests the display";
    type("spouse_net_income", "");
    EXPECT_EQ(value("S1", "claim303"), "");
    type("single", "X");
    type("spouse_net_income", "100");
    EXPECT_EQ(value("S1", "claim303"), "") << "no spouse";
}

TEST_F(IDCoupling, WithTwoReturnsTheCoupleCannotBeEnded) {
    twoReturns();
    type("married", "X");
    // The workbook holds the couple's status as a number: 1 for married here, 2 for common law
    // below.
    EXPECT_EQ(thisWorkBook->maritalStatus, 1);
    EXPECT_FALSE(ui.alerts.size());
    // A refused status is undone on both sides: the new box ends blank and the old one keeps its
    // X.
    type("divorced", "X");
    EXPECT_EQ(lastMessage(), "You cannot change marital status since you have spousal return.");
    EXPECT_EQ(value("ID", "married"), "X");
    EXPECT_EQ(value("ID", "divorced"), "");

    // Going from married to common law is allowed, as the two people remain a couple.
    type("common_law", "X");
    EXPECT_EQ(thisWorkBook->maritalStatus, 2);
    EXPECT_EQ(value("ID", "married"), "");
    type("single", "X");
    EXPECT_EQ(value("ID", "common_law"), "X");
    EXPECT_EQ(value("ID", "single"), "");
    // One message each for divorced and single; the change to common law added none.
    EXPECT_EQ(ui.alerts.size(), 2u);

    // Emptying the ticked status is refused the same way; the box is ticked again.
    for (const char* status : {"common_law", "married"}) {
        SCOPED_TRACE(status);
        type(status, "X");
        ui.alerts.clear();
        type(status, "");
        EXPECT_EQ(lastMessage(), "You cannot change marital status since you have spousal return.");
        EXPECT_EQ(value("ID", status), "X");
    }
}

// The status that stands typed again, in either case, in either return, is no
// change: nothing is refused or cleared, and the box keeps its X.
TEST_F(IDCoupling, WithTwoReturnsTheStatusTypedAgainIsNoChange) {
    twoReturns("MB");
    for (int ret : {0, 1}) {
        for (const char* status : {"married", "common_law"}) {
            SCOPED_TRACE(std::string(status) + " of return " + std::to_string(ret));
            type(status, "X", ret);
            store("APPENDIX", "marriageChange", "X", ret);
            store("MB479", "line7", "0", ret);
            ui.alerts.clear();
            for (const char* again : {"X", "x", " x "}) {
                EXPECT_TRUE(type(status, again, ret)) << again;
                EXPECT_EQ(value("ID", status, ret), "X") << again;
            }
            EXPECT_TRUE(ui.alerts.empty()) << lastMessage();
            EXPECT_EQ(value("APPENDIX", "marriageChange", ret), "X");
            EXPECT_EQ(value("MB479", "line7", ret), "0");
        }
    }
    // A status typed in small letters is kept as X, in any of the six boxes.
    for (const char* status : {"married", "common_law", "widowed", "divorced", "separated", "single"})
        EXPECT_EQ(tp(0)->form("ID")->copy(0)->storedText(*f("ID", status), "x"), "X") << status;
    // The capital X is particular to the status boxes: a name typed as x is stored as typed.
    EXPECT_EQ(tp(0)->form("ID")->copy(0)->storedText(*f("ID", "first_name"), "x"), "x");
}

TEST_F(IDCoupling, WithTwoReturnsOnlyOnePersonClaimsTheCoupleAmounts) {
    twoReturns("MB");
    f("T1", "line236", 1)->setFieldValue("5000");
    ASSERT_EQ(f("ID", "spouse_net_income")->numValue, 5000);
    store("S1", "line303", "2000", 1);
    store("MB479", "line7", "195", 1);
    store("MB479", "line7", "", 0);
    type("common_law", "X");
    EXPECT_EQ(value("S1", "claim303"), "") << "the spouse already claims line 303";
    EXPECT_EQ(value("MB479", "line7"), "") << "the spouse already claims line 7";

    // Without the spouse's claims, ticking married claims both.
    type("married", "X");
    // The spouse's claims are removed after married is typed, so the change back to common law is
    // what claims both amounts. Common law typed twice running would be no change and would test
    // nothing.
    store("S1", "line303", "0", 1);
    store("MB479", "line7", "0", 1);
    type("common_law", "X");
    EXPECT_EQ(value("S1", "claim303"), "X");
    EXPECT_EQ(value("MB479", "line7"), "195");
}

TEST_F(IDCoupling, OwnBirthYearZeroesAmountsOfAgeLimitedCredits) {
    for (const char* form : {"BC479", "ON479", "NT479", "T1272"}) use(form);
    const std::pair<const char*, const char*> lines[] = {{"NL428", "line6176"}, {"T1272", "line6177"},
                                                         {"BC479", "line6033"}, {"YT479", "line6387"},
                                                         {"NS428", "line6195"}, {"NT479", "line7"},
                                                         {"ON479", "line6033"}};
    // Run before each birth year, since the year before may have zeroed some of the lines.
    auto fill = [&] {
        for (const auto& [form, field] : lines) store(form, field, "100");
    };
    // Lists the forms whose line is 0, in the order of the table above with a space after each, so
    // the expected strings depend on that order.
    auto zeroed = [&] {
        std::string out;
        for (const auto& [form, field] : lines)
            if (f(form, field)->numValue == 0) out += std::string(form) + " ";
        return out;
    };
    fill();
    // The spouse test below, where 1944 counts as 65 and 1945 does not, puts the end of the year
    // at 2009. Someone born in 1995 is then 14 and keeps the BC479 and NS428 amounts; someone born
    // in 1996 is 13 and loses them too.
    type("DOB_year", "1995");
    EXPECT_EQ(zeroed(), "NL428 T1272 YT479 NT479 ON479 ");
    fill();
    // A blank year is a case of its own: three lines are zeroed, but NT479 and ON479, zeroed for
    // 1995, are kept.
    type("DOB_year", "");
    EXPECT_EQ(zeroed(), "NL428 T1272 YT479 ");
    fill();
    type("DOB_year", "1996");
    EXPECT_EQ(zeroed(), "NL428 T1272 BC479 YT479 NS428 NT479 ON479 ");
    fill();
    type("DOB_year", "1960");
    EXPECT_EQ(zeroed(), "");
}

TEST_F(IDCoupling, SpouseBirthYearZeroesAgeAmountsAndCapsDisabilityAmounts) {
    for (const char* form : {"SK(S2)", "ON(S2)", "YT(S2)"}) use(form);
    // The amounts of 100 are those an age test zeroes; the amounts of 9,000 lie above every cap,
    // so that a cap shows.
    auto fill = [&] {
        store("S2", "line353", "100");
        store("S2", "line357", "9000");
        store("SK(S2)", "line5903", "100");
        store("SK(S2)", "line5902", "100");
        store("SK(S2)", "line5907", "9000");
        store("ON(S2)", "line5902", "100");
        store("ON(S2)", "line5907", "9000");
        store("YT(S2)", "line5907", "9000");
    };
    fill();
    type("spouse_DOB_year", "1950");
    EXPECT_EQ(value("S2", "line353"), "0");
    EXPECT_EQ(value("SK(S2)", "line5903"), "0");
    EXPECT_EQ(value("SK(S2)", "line5902"), "0");
    EXPECT_EQ(value("ON(S2)", "line5902"), "0");
    // Each form has its own cap, and the 9,000 is lowered to it: 7,196 on S2 and YT(S2), 8,395 on
    // SK(S2) and 7,175 on ON(S2).
    EXPECT_EQ(value("S2", "line357"), "7196");
    EXPECT_EQ(value("SK(S2)", "line5907"), "8395");
    EXPECT_EQ(value("ON(S2)", "line5907"), "7175");
    EXPECT_EQ(value("YT(S2)", "line5907"), "7196");

    fill();
    type("spouse_DOB_year", "1944");
    EXPECT_EQ(value("S2", "line353"), "100") << "65 or over at the end of the year";
    EXPECT_EQ(value("S2", "line357"), "7196");
    fill();
    // The first year on the other side of the limit: 64 at the end of 2009, so the age amount
    // goes.
    type("spouse_DOB_year", "1945");
    EXPECT_EQ(value("S2", "line353"), "0");
    fill();
    type("spouse_DOB_year", "1995");
    EXPECT_EQ(value("S2", "line353"), "0");
    EXPECT_EQ(value("S2", "line357"), "9000") << "under 18: no cap";
    fill();
    // Stored after fill to replace its 9,000. The cap lowers an amount but does not raise 5,000 to
    // 7,196.
    store("S2", "line357", "5000");
    type("spouse_DOB_year", "1960");
    EXPECT_EQ(value("S2", "line357"), "5000") << "below the cap: kept";
}

TEST_F(IDCoupling, TheSpousesBirthYearFromTheOtherReturnCapsThisReturnOnly) {
    twoReturns();
    store("S2", "line357", "9000", 0);
    store("S2", "line357", "9000", 1);
    // Return 1's own birth year is the spouse's year for return 0, so the cap falls on return 0.
    // Return 1 keeps its 9,000, as no birth year was typed for its spouse.
    type("DOB_year", "1970", 1);
    EXPECT_EQ(shown("ID", "spouse_DOB_year", 0), "1970");
    EXPECT_EQ(value("S2", "line357", 0), "7196");
    EXPECT_EQ(value("S2", "line357", 1), "9000");
}

TEST_F(IDCoupling, NameRenamesTheReturnInTheSelector) {
    type("first_name", "John");
    EXPECT_EQ(lastEvent("setTaxpayerItem:"), "setTaxpayerItem:1 John");
    type("last_name", "Smith");
    EXPECT_EQ(lastEvent("setTaxpayerItem:"), "setTaxpayerItem:1 John Smith");
    type("first_name", "");
    type("last_name", "");
    // With both names blank the item falls back to Taxpayer and the return's number, which counts
    // from 1.
    EXPECT_EQ(lastEvent("setTaxpayerItem:"), "setTaxpayerItem:1 Taxpayer 1");
    type("first_name", "Anne", 1);
    type("first_name", "", 1);
    EXPECT_EQ(lastEvent("setTaxpayerItem:"), "setTaxpayerItem:2 Taxpayer 2");
}

TEST_F(IDCoupling, OnlyOnePersonOfACoupleAppliesForTheGSTCredit) {
    type("GST_yes", "X");
    EXPECT_EQ(value("ID", "GST_yes"), "X") << "one return: no test";
    twoReturns();
    // The first return's X, ticked while there was one return, counts against the spouse once
    // there are two. The later application is refused and its box left blank.
    type("GST_yes", "X", 1);
    EXPECT_EQ(lastMessage(), "You cannot apply GST/HST credit since your spouse has applied it.");
    EXPECT_EQ(value("ID", "GST_yes", 1), "");
    EXPECT_EQ(value("ID", "GST_yes", 0), "X");
}
