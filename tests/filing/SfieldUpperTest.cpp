// The filing sheet's accessors of the codes 5900 to 9972, called by name as the
// interpreter calls them, over lines stored straight into the forms (no
// recalculation, so that each case holds exactly the lines it names).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "filing/SfieldSupport.h"
#include "forms/federal/IDTestModel.h"
#include "platform/Foundation.h"
#include "support/ModelTest.h"

namespace {

using namespace qm;

using qmtest::Planted;

// Lines are stored without recalculation, so a case can set a gate, an amount or a calculated line
// on its own. The province is the exception: it is typed through the engine, because the accessors
// ask for the province in force and not for a stored line.
class SfieldUpperTest : public qmtest::IDTestModel {
protected:
    // The accessor's text, found by name in the sheet's method table.
    static std::string call(const std::string& name, int ret = 0) {
        // The scope makes the chosen return the current one and has to last until the accessor has
        // run, because the accessor reads its lines while it is being called. Here ret 0 is this
        // return and 1 the spouse's.
        TaxpayerScope owner(ret);
        FormData* sheet = tp(ret)->form("Sfield")->copy(0);
        // The method table knows the names without the "$" that the map puts in front, so callers
        // pass "line5902" and not "$line5902".
        const TextFn fn = sheet->methods().findText(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn ? fn(*sheet) : "<none>";
    }
    // The couple test sits in the table of yes-or-no methods and needs its own lookup. If it is
    // missing, the check fails and the answer is false.
    static bool married() {
        FormData* sheet = tp(0)->form("Sfield")->copy(0);
        const BoolFn fn = sheet->methods().findBool("married");
        EXPECT_NE(fn, nullptr);
        return fn && fn(*sheet);
    }
    // Stores a line as it stands, without recalculating its readers.
    static void put(const char* form, const char* field, const char* text, int ret = 0) {
        // The scope is needed for writing as well, so that a line meant for the spouse does not
        // end up on the first return.
        TaxpayerScope owner(ret);
        qmtest::plant({form, field, text});
    }
    // Stores the lines in the order given. A later line with the same form and field replaces the
    // earlier one, and an empty text clears it.
    static void put(const std::vector<Planted>& lines, int ret = 0) {
        for (const Planted& l : lines) put(l.form, l.field, l.value, ret);
    }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed but
    // runs on.
    void live(const char* province) { ASSERT_TRUE(type("ID", "dec31_province", province)); }
};

// ------------------------------------------------------------------ couple test

TEST_F(SfieldUpperTest, MarriedIsTheFirstOfMarriedCommonLawAndAChangeOfStatus) {
    // The starting point has to be false, or the checks below would prove nothing about the boxes.
    EXPECT_FALSE(married());
    for (const Planted& box : std::vector<Planted>{{"ID", "married", "X"}, {"ID", "common_law", "X"},
                                                   {"APPENDIX", "marriageChange", "X"}}) {
        // Each box is set on its own and cleared before the next, which shows that any one of the
        // three is enough and that none of them leaves a trace.
        put(box.form, box.field, box.value);
        EXPECT_TRUE(married()) << box.field;
        put(box.form, box.field, "");
        EXPECT_FALSE(married()) << box.field;
    }
}

// ------------------------------------------------------------- spouse schedules

// Every province's schedule, with its own test and base line: the codes of
// one province go to that province only, the others to every province.
TEST_F(SfieldUpperTest, SpouseScheduleAmountsFollowTheTestEntryOfEachProvince) {
    // One row for each province that has a schedule. Quebec is not among them; the next test
    // covers it.
    struct Schedule {
        const char* province;
        const char* test;
        // The base line that code 5912 looks at. It moves with the test line: 5 beside 9, 6 beside
        // 10 and 7 beside 11.
        const char* base;
        // Codes that any other province must answer with "0", even when its test line is filled.
        std::vector<const char*> own;  // the codes that belong to this province alone
    };
    const std::vector<Schedule> schedules = {
        {"AB", "line9", "line5", {}},      {"BC", "line9", "line5", {}},
        {"MB", "line9", "line5", {}},      {"NB", "line9", "line5", {}},
        {"NL", "line9", "line5", {}},      {"NS", "line9", "line5", {}},
        {"NT", "line9", "line5", {}},      {"NU", "line10", "line6", {"5900"}},
        {"ON", "line9", "line5", {}},      {"PE", "line9", "line5", {}},
        {"SK", "line11", "line7", {"5901", "5903"}}, {"YT", "line10", "line6", {"5904"}},
    };
    // Every code gets a different amount, so an accessor that reads its neighbour's line shows up
    // in the text. The texts are written with two decimals because the same strings serve as input
    // and as expected answer.
    const std::map<std::string, const char*> amounts = {
        {"5900", "10.00"}, {"5901", "11.00"}, {"5902", "12.00"}, {"5903", "13.00"}, {"5904", "14.00"},
        {"5905", "15.00"}, {"5907", "17.00"}, {"5909", "19.00"}, {"5912", "1200.00"}};
    // Set once for all provinces; without a couple every code would answer "0".
    put("ID", "married", "X");
    for (const Schedule& s : schedules) {
        // The province changes on every pass, while the amounts stored on earlier schedules stay
        // where they are. The answers must therefore come from the schedule of the province now in
        // force.
        live(s.province);
        const std::string form = std::string(s.province) + "(S2)";
        // The schedule is set up before its fields are looked at, since the check below asks copy
        // 0 which lines it has.
        FormBase* type = &qmtest::setUpForm(form.c_str());
        put(form.c_str(), s.test, "900");
        put(form.c_str(), s.base, "50");
        for (const auto& [code, text] : amounts) {
            const std::string field = "line" + code;
            // Not every schedule has all nine lines. The pointer decides whether there is anything
            // to store and which answer is expected.
            const bool has = type->copy(0)->field(field) != nullptr;
            if (has) put(form.c_str(), field.c_str(), text);
            // Comparing as text works because the codes have four digits. It selects 5902, 5905,
            // 5907, 5909 and 5912, and leaves 5900, 5901, 5903 and 5904 to single provinces.
            const bool everyProvince = code == "5902" || code >= "5905";
            const bool own = std::find(s.own.begin(), s.own.end(), code) != s.own.end();
            // A line the schedule lacks reads 0 (and 5912 then answers "1", its base line being filled).
            const char* missing = code == "5912" ? "1" : "0.00";
            // There are three outcomes. A code not meant for this province gives "0"; one that is
            // meant for it gives the stored amount, or the substitute if the schedule has no such
            // line. In NU, for example, 5900 gives "10.00", while in ON it gives "0".
            EXPECT_EQ(call(field), everyProvince || own ? (has ? text : missing) : "0") << s.province << " " << code;
        }
        // Only the test line is cleared and the amounts stay, so the zeros below can come only
        // from the closed gate.
        put(form.c_str(), s.test, "");
        for (const auto& [code, text] : amounts) EXPECT_EQ(call("line" + code), "0") << s.province << " " << code;
    }
}

// Takes the two conditions away one at a time. The schedule is filled throughout, so first the
// missing couple and later the province of Quebec is the reason for "0".
TEST_F(SfieldUpperTest, SpouseScheduleAmountsNeedAMarriedTaxpayerInAProvinceOfTheList) {
    live("ON");
    put({{"ON(S2)", "line9", "900"}, {"ON(S2)", "line5902", "12"}, {"ON(S2)", "line5905", "15"}});
    EXPECT_EQ(call("line5902"), "0");
    EXPECT_EQ(call("line5905"), "0");
    // A change of status in the year counts as married.
    put("APPENDIX", "marriageChange", "X");
    EXPECT_EQ(call("line5902"), "12.00");
    EXPECT_EQ(call("line5905"), "15.00");
    // The change of status is replaced by a marriage before the move to Quebec, so that the couple
    // test still holds there and only the province can close the codes.
    put("APPENDIX", "marriageChange", "");
    put("ID", "married", "X");
    live("QC");
    for (const char* code : {"line5900", "line5901", "line5902", "line5903", "line5904", "line5905", "line5907",
                             "line5909", "line5912"})
        EXPECT_EQ(call(code), "0") << code;
}

// Saskatchewan's codes 5905, 5909 and 5912 are also sent on line 9, the others
// only on line 11.
TEST_F(SfieldUpperTest, SaskatchewanAlsoSendsOnEntry9) {
    put("ID", "married", "X");
    live("SK");
    put({{"SK(S2)", "line9", "400"},   {"SK(S2)", "line5902", "12"}, {"SK(S2)", "line5905", "15"},
         {"SK(S2)", "line5907", "17"}, {"SK(S2)", "line5909", "19"}, {"SK(S2)", "line7", "50"}});
    EXPECT_EQ(call("line5902"), "0");
    EXPECT_EQ(call("line5907"), "0");
    EXPECT_EQ(call("line5905"), "15.00");
    EXPECT_EQ(call("line5909"), "19.00");
    // The base line read on line 9 is line 5, which this schedule does not have.
    EXPECT_EQ(call("line5912"), "0.00");
    // An amount on the line itself is sent as it stands, whatever the base line holds.
    put("SK(S2)", "line5912", "30");
    EXPECT_EQ(call("line5912"), "30.00");
}

// The "1" stands in for an amount that is due but missing. It appears only with a base above
// nothing and an empty 5912; with 100 and 40 the answer is "40.00", and with both empty it is
// "0.00".
TEST_F(SfieldUpperTest, Code5912IsOneWhenTheBaseEntryHoldsAndEntry5912IsZero) {
    put("ID", "married", "X");
    live("ON");
    struct Case {
        const char* base;
        const char* line5912;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{"100", "", "1"}, {"", "", "0.00"}, {"", "40", "40.00"}, {"100", "40", "40.00"}}) {
        // All three lines are written in every case. The empty texts clear what the previous case
        // left, so the cases don't depend on their order.
        put({{"ON(S2)", "line9", "900"}, {"ON(S2)", "line5", c.base}, {"ON(S2)", "line5912", c.line5912}});
        EXPECT_EQ(call("line5912"), c.expected) << c.base << " " << c.line5912;
    }
}

// ------------------------------------------------------------- election amounts

TEST_F(SfieldUpperTest, ElectionAmountsComeFromTheSpouseWhenThisReturnReceivesTheSplit) {
    // The election can come from the other return, so both have to exist before anything is stored
    // on the second one.
    twoReturns();
    // The two returns hold different figures on every line, so each answer shows which return it
    // was read from. 44.5 must also come back as "44.50", written with two decimals.
    const std::vector<Planted> spouse = {{"T1032", "line6802", "3000"}, {"T1032", "line6803", "7"},
                                      {"T1032", "line6804", "44.5"}, {"T1032", "line6805", "55"}};
    // This return's own election. It is stored from the start, so the first two rounds also show
    // that it is not used until line E holds an amount.
    const std::vector<Planted> own = {{"T1032", "line6802", "1000"}, {"T1032", "line6803", "4"},
                                   {"T1032", "line6804", "11"},   {"T1032", "line6805", "22.25"}};
    put(spouse, 1);
    put(own);
    // Neither receiving nor electing: nothing.
    for (const char* code : {"line6802", "line6803", "line6804", "line6805"}) EXPECT_EQ(call(code), "0") << code;
    // Receiving (T1 line 116): the spouse's election, though this return's line E is zero.
    put("T1", "line116", "3000");
    EXPECT_EQ(call("line6802"), "3000.00");
    // Code 6803 comes back as a whole number without decimals, unlike the three amounts around it.
    EXPECT_EQ(call("line6803"), "7");
    EXPECT_EQ(call("line6804"), "44.50");
    EXPECT_EQ(call("line6805"), "55.00");
    // Electing (T1032 line E): this return's own.
    put("T1", "line116", "");
    put("T1032", "lineE", "1000");
    EXPECT_EQ(call("line6802"), "1000.00");
    EXPECT_EQ(call("line6803"), "4");
    EXPECT_EQ(call("line6804"), "11.00");
    EXPECT_EQ(call("line6805"), "22.25");
}

// ---------------------------------------------------------------- date and text

TEST_F(SfieldUpperTest, Code6509IsTheDateAsEightDigits) {
    // Month and day are filled up to two digits, so 3 and 7 give "20090307". If any of the three
    // parts is empty the whole answer is "0", and no partial date is written.
    struct Case {
        const char *year, *month, *day, *expected;
    };
    for (const Case& c : std::vector<Case>{{"2009", "3", "7", "20090307"},
                                           {"2009", "12", "25", "20091225"},
                                           {"2009", "", "25", "0"},
                                           {"", "12", "25", "0"},
                                           {"2009", "12", "", "0"}}) {
        // The three parts are always written together, so a blank in one case really replaces the
        // value of the case before.
        put({{"RC71", "line6509_year", c.year}, {"RC71", "line6509_month", c.month}, {"RC71", "line6509_day", c.day}});
        EXPECT_EQ(call("line6509"), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The line is treated as text and not as a number. Ten characters are cut to the first nine, and
// "01234567" keeps its leading zero.
TEST_F(SfieldUpperTest, Code6327IsOntariosTextCutAfterNineCharacters) {
    live("ON");
    put("ON479", "line6327", "1234567890");
    EXPECT_EQ(call("line6327"), "0");  // line 6326 not answered yes
    put("ON479", "line6326_yes", "X");
    EXPECT_EQ(call("line6327"), "123456789");
    put("ON479", "line6327", "01234567");
    EXPECT_EQ(call("line6327"), "01234567");
    // The text and the yes answer are still stored on Ontario's form; only the change of province
    // closes the code.
    live("MB");
    EXPECT_EQ(call("line6327"), "0");
}

// --------------------------------------------------- province and gated amounts

struct AmountCase {
    // The province typed for the case before its lines are stored.
    const char* province;
    // The complete set of lines for the case. A gate that is left out is closed, which is how many
    // of the cases that expect "0" work.
    std::vector<Planted> lines;
    // The accessor's name including "line", as it stands in the method table, and not the bare
    // four digits.
    const char* code;
    const char* expected;
};

// Googletest finds this function through the type's namespace, so it has to stay in the same one.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.province << " " << c.code << " " << c.expected; }

// Joins the fixture's helpers with a parameter. Every case runs as a test of its own with a newly
// built fixture, so the body does not clear its lines afterwards as the loops in the other tests
// do.
class SfieldUpperAmounts : public SfieldUpperTest, public ::testing::WithParamInterface<AmountCase> {};

// One body serves all the tables below. Each table adds its own prefix to the test names, and
// these prefixes have to differ from one another.
TEST_P(SfieldUpperAmounts, GiveTheirText) {
    const AmountCase& c = GetParam();
    // The province comes first, because typing it goes through the engine. Lines stored after that
    // stay exactly as the case names them.
    live(c.province);
    put(c.lines);
    EXPECT_EQ(call(c.code), c.expected);
}

const std::vector<Planted> t1005 = {{"T1005", "line15", "100"},   {"T1005", "line6084", "3"},
                                 {"T1005", "line6087", "250"}, {"T1005", "line6088", "X"}};
// The cases pick these entries by position: 0 is the marriage, 1 this return's net income, and 2
// and 3 the amounts of 6097 and 6269. A new entry has to go at the end, or the positions used
// below will point to other lines.
const std::vector<Planted> incomes = {{"ID", "married", "X"}, {"T1", "line236", "30000"}, {"ON428", "line6097", "80"},
                                   {"ON428", "line6269", "90"}};

// Most codes appear in pairs, once with the gate or province that opens them and once without. The
// income cases test the boundary: a spouse with 30000.01 against 30000 closes the code, equal
// incomes leave it open, and without a couple even 50000 on the spouse's line does not count. A
// negative amount, as for 6169, is passed on with its sign.
INSTANTIATE_TEST_SUITE_P(
    ProvinceAndGated, SfieldUpperAmounts,
    ::testing::Values(
        // Territorial credit: both parts, in either territory only.
        AmountCase{"NT", {{"NT479", "line6054", "100"}, {"NT479", "line6054_1", "25.5"}}, "line6054", "125.50"},
        AmountCase{"NU", {{"NU479", "line6054", "100"}, {"NU479", "line6054_1", "20"}}, "line6054", "120.00"},
        AmountCase{"ON", {{"NT479", "line6054", "100"}}, "line6054", "0"},
        // Manitoba's T1005, gated by its line 15; 6084 a whole number.
        AmountCase{"MB", t1005, "line6084", "3"}, AmountCase{"MB", t1005, "line6087", "250.00"},
        AmountCase{"MB", {{"T1005", "line6087", "250"}}, "line6087", "0"},
        AmountCase{"ON", t1005, "line6087", "0"},
        // Ontario's amounts are left to the partner with the higher net income; equal incomes send them.
        AmountCase{"ON", {incomes[0], incomes[1], incomes[2], {"ID", "spouse_net_income", "30000.01"}}, "line6097", "0"},
        AmountCase{"ON", {incomes[0], incomes[1], incomes[2], {"ID", "spouse_net_income", "30000"}}, "line6097",
                   "80.00"},
        AmountCase{"ON", {incomes[0], incomes[1], incomes[3], {"ID", "spouse_net_income", "30000.01"}}, "line6269", "0"},
        AmountCase{"ON", {incomes[1], incomes[3], {"ID", "spouse_net_income", "50000"}}, "line6269", "90.00"},
        AmountCase{"MB", {{"MB479", "line6097", "60"}}, "line6097", "60.00"},
        AmountCase{"MB", {{"ON428", "line6269", "90"}}, "line6269", "0"},
        // 6112 and 6114: Manitoba's MB479, or Ontario's ON479 while its line 6116 holds an amount.
        AmountCase{"MB", {{"MB479", "line6112", "70"}}, "line6112", "70.00"},
        AmountCase{"ON", {{"ON479", "line6112", "70"}}, "line6112", "0"},
        AmountCase{"ON", {{"ON479", "line6112", "70"}, {"ON479", "line6116", "5"}}, "line6112", "70.00"},
        AmountCase{"ON", {{"ON479", "line6114", "71"}, {"ON479", "line6116", "5"}}, "line6114", "71.00"},
        // 6130: MB479's percentage times 100, while T1 line 145 holds an amount.
        AmountCase{"MB", {{"T1", "line145", "1"}, {"MB479", "line6130", "12.5"}}, "line6130", "12.50"},
        AmountCase{"MB", {{"MB479", "line6130", "12.5"}}, "line6130", "0"},
        AmountCase{"MB", {{"T1", "line141", "1"}, {"T4164", "line6132", "5"}}, "line6132", "5.00"},
        AmountCase{"SK", {{"T1", "line141", "1"}, {"T4164", "line6133", "5"}}, "line6133", "0"},
        // Province amounts: their province only.
        AmountCase{"MB", {{"T1256-1", "line6093", "9.99"}}, "line6093", "9.99"},
        AmountCase{"MB", {{"MB479", "line6134", "10"}}, "line6134", "10.00"},
        AmountCase{"NB", {{"T1258", "line6169", "-12"}}, "line6169", "-12.00"},
        AmountCase{"ON", {{"T1258", "line6172", "12"}}, "line6172", "0"},
        AmountCase{"NL", {{"T1297", "line6174", "13"}}, "line6174", "13.00"},
        AmountCase{"NL", {{"T1272", "line6180", "14"}}, "line6180", "14.00"},
        AmountCase{"NL", {{"T1297", "line6185", "15"}}, "line6185", "15.00"},
        AmountCase{"MB", {{"T1256", "line6849", "16"}}, "line6849", "16.00"},
        AmountCase{"BC", {{"T1231", "line6883", "17"}}, "line6883", "17.00"},
        AmountCase{"MB", {{"T1241", "line6885", "18"}}, "line6885", "18.00"},
        AmountCase{"BC", {{"T1241", "line6885", "18"}}, "line6885", "0"},
        // 6248: both NT479 lines 7 and 6247.
        AmountCase{"NT", {{"NT479", "line7", "1"}, {"NT479", "line6247", "1"}, {"NT479", "line6248", "19"}},
                   "line6248", "19.00"},
        AmountCase{"NT", {{"NT479", "line7", "1"}, {"NT479", "line6248", "19"}}, "line6248", "0"},
        // British Columbia's training credits.
        AmountCase{"BC", {{"T1014", "line18", "1"}, {"T1014", "line6346", "20"}}, "line6346", "20.00"},
        AmountCase{"BC", {{"T1014", "line6343", "20"}}, "line6343", "0"},
        AmountCase{"BC", {{"T1014-1", "line4", "1"}, {"T1014-1", "line6347", "21"}}, "line6347", "21.00"},
        AmountCase{"AB", {{"T1014-1", "line4", "1"}, {"T1014-1", "line6349", "21"}}, "line6349", "0"},
        AmountCase{"BC", {{"T1231", "line6882", "1"}, {"T1231", "line6880", "22"}}, "line6880", "22.00"},
        AmountCase{"BC", {{"T1231", "line6880", "22"}}, "line6880", "0"}));

// The gate often sits on a different form from the amount, so a case stores a 1 on one form and
// the figure on another. Some codes also read a field that does not carry their number: 9902 takes
// line1_1 of T778 and 9904 takes line3_1. The two birth years, 1991 and 1992, lie on either side
// of the age limit.
INSTANTIATE_TEST_SUITE_P(
    FederalForms, SfieldUpperAmounts,
    ::testing::Values(
        AmountCase{"ON", {{"S3", "line132", "1"}, {"T1212", "line6521", "23"}}, "line6521", "23.00"},
        AmountCase{"ON", {{"T1212", "line6521", "23"}}, "line6521", "0"},
        AmountCase{"ON", {{"T691", "line95", "1"}, {"T691", "line6791", "24"}}, "line6791", "24.00"},
        // Child care, while T1 line 214 holds an amount.
        AmountCase{"ON", {{"T1", "line214", "1"}, {"T778", "line6801", "25"}}, "line6801", "25.00"},
        AmountCase{"ON", {{"T778", "line6795", "25"}}, "line6795", "0"},
        AmountCase{"ON", {{"T1", "line214", "1"}, {"T778", "line1_1", "2"}}, "line9902", "2.00"},
        AmountCase{"ON", {{"T1", "line214", "1"}, {"T778", "line3_1", "4"}}, "line9904", "4.00"},
        AmountCase{"ON", {{"T1", "line214", "1"}, {"T778", "line6796_1", "3"}}, "line9921", "3.00"},
        AmountCase{"ON", {{"T1", "line214", "1"}, {"T778", "line9972", "26"}}, "line9972", "26.00"},
        // T936, gated by T1 lines.
        AmountCase{"ON", {{"T1", "line232", "1"}, {"T936", "line6808", "27"}}, "line6808", "27.00"},
        AmountCase{"ON", {{"T1", "line251", "1"}, {"T936", "line6810", "28"}}, "line6810", "28.00"},
        AmountCase{"ON", {{"T1", "line232", "1"}, {"T936", "line6810", "28"}}, "line6810", "0"},
        AmountCase{"ON", {{"T1", "line130", "1"}, {"T936", "line6811", "29"}}, "line6811", "29.00"},
        // T1206, for a taxpayer under 18 at the end of the year.
        AmountCase{"ON", {{"ID", "DOB_year", "1991"}, {"T1206", "line6834", "30"}}, "line6834", "0"},
        AmountCase{"ON", {{"ID", "DOB_year", "1992"}, {"T1206", "line6838", "30"}}, "line6838", "30.00"},
        // Schedule 4's details, while line 121 holds an amount.
        AmountCase{"ON", {{"S4", "line121", "1"}, {"S4", "bank_interest", "31"}}, "line9909", "31.00"},
        AmountCase{"ON", {{"S4", "line121", "1"}, {"S4", "joint_account", "32"}}, "line9919", "32.00"},
        AmountCase{"ON", {{"S4", "mortgage_interest", "33"}}, "line9912", "0"}));

// T691's codes: an amount, or "1" where one is called for and missing.
INSTANTIATE_TEST_SUITE_P(
    AmountOrOne, SfieldUpperAmounts,
    ::testing::Values(
        AmountCase{"ON", {{"T691", "line6782", "40"}}, "line6782", "0"},
        AmountCase{"ON", {{"T1", "line221", "1"}, {"T691", "line6782", "40"}}, "line6782", "40.00"},
        AmountCase{"ON", {{"T1", "line221", "1"}, {"T691", "line2", "1"}}, "line6782", "0"},
        AmountCase{"ON", {{"T1", "line221", "1"}}, "line6782", "1"},
        AmountCase{"ON", {{"T1", "line232", "5"}, {"APPENDIX", "line232_23", "5"}}, "line6782", "0"},
        AmountCase{"ON", {{"T1", "line232", "5"}}, "line6782", "1"},
        AmountCase{"ON", {{"T1", "line126", "-1"}, {"T691", "line6783", "41"}}, "line6783", "1"},
        AmountCase{"ON", {{"T1", "line160", "1"}, {"T691", "line6783", "41"}}, "line6783", "1"},
        AmountCase{"ON", {{"T691", "line5", "1"}}, "line6783", "1"},
        AmountCase{"ON", {{"T691", "line6783", "41"}}, "line6783", "41.00"},
        AmountCase{"ON", {}, "line6783", "0.00"},
        AmountCase{"ON", {{"T1", "line122", "-1"}, {"T691", "line6784", "42"}}, "line6784", "42.00"},
        AmountCase{"ON", {{"T1", "line122", "-1"}}, "line6784", "1"},
        AmountCase{"ON", {{"APPENDIX", "line5507", "1"}, {"T1", "line141", "-1"}}, "line6784", "1"},
        AmountCase{"ON", {{"T1", "line141", "-1"}}, "line6784", "0"},
        AmountCase{"ON", {{"T1", "line224", "1"}, {"T691", "line6786", "43"}}, "line6786", "43.00"},
        AmountCase{"ON", {{"T1", "line224", "1"}}, "line6786", "1"},
        AmountCase{"ON", {{"T691", "line12", "1"}}, "line6786", "0"},
        AmountCase{"ON", {{"T1", "line232", "5"}, {"APPENDIX", "line232_23", "5"}, {"T691", "line12", "1"}},
                   "line6786", "1"},
        AmountCase{"ON", {{"T1", "line232", "5"}, {"APPENDIX", "line232_23", "5"}}, "line6786", "0"}));

// ------------------------------------------------------------------- indicators

INSTANTIATE_TEST_SUITE_P(
    Indicators, SfieldUpperAmounts,
    ::testing::Values(
        AmountCase{"MB", t1005, "line6088", "1"},
        AmountCase{"MB", {{"T1005", "line6088", "X"}}, "line6088", "0"},
        AmountCase{"MB", {{"MB479", "line6089_2", "X"}}, "line6089", "1"},
        AmountCase{"ON", {{"ON479", "line6089_1", "X"}}, "line6089", "1"},
        AmountCase{"ON", {{"ON479", "line6089", "X"}, {"APPENDIX", "spouseNonResident", "X"}}, "line6089", "0"},
        AmountCase{"SK", {}, "line6089", "0"},
        AmountCase{"ON", {{"ON479", "line6113", "X"}}, "line6113", "1"},
        AmountCase{"MB", {}, "line6113", "0"},
        AmountCase{"ON", {{"ON479", "line6326_yes", "X"}}, "line6326", "1"},
        AmountCase{"ON", {{"ON479", "line6326_no", "X"}}, "line6326", "2"},
        AmountCase{"ON", {}, "line6326", "0"},
        AmountCase{"NS", {{"NS428", "line6378", "X"}}, "line6378", "1"},
        AmountCase{"NT", {{"APPENDIX", "spouseCreditZero", "X"}}, "line8001", "7"},
        AmountCase{"NT", {{"APPENDIX", "spouseCreditZero", "X"}, {"NT479", "line6248", "1"}}, "line8001", "0"},
        AmountCase{"YT", {{"APPENDIX", "spouseCreditZero", "X"}}, "line8001", "0"},
        AmountCase{"ON", {{"APPENDIX", "communalMember", "X"}}, "line9905", "7"},
        AmountCase{"ON", {{"T1", "foreign_property_yes", "X"}}, "line9906", "7"},
        AmountCase{"ON", {{"CPT20", "line10", "1"}}, "line9906", "7"},
        AmountCase{"ON", {}, "line9906", "0"},
        AmountCase{"MB", {{"APPENDIX", "noMBAssistance", "X"}}, "line9914", "7"},
        AmountCase{"ON", {{"APPENDIX", "noMBAssistance", "X"}}, "line9914", "0"},
        AmountCase{"ON", {{"APPENDIX", "noIncome", "X"}}, "line9915", "7"},
        AmountCase{"ON", {{"WS", "line301_line1", "1"}, {"APPENDIX", "noOAS", "X"}}, "line9917", "7"},
        AmountCase{"ON", {{"WS", "line301_line1", "1"}, {"T1", "line113", "1"}, {"APPENDIX", "noOAS", "X"}},
                   "line9917", "0"},
        // 9918: a spouse without income, shown as "0.00" or declared on the appendix.
        AmountCase{"ON", {{"ID", "married", "X"}, {"ID", "spouse_net_income", "0"}}, "line9918", "7"},
        AmountCase{"ON", {{"ID", "common_law", "X"}, {"ID", "spouse_net_income", ""}}, "line9918", "0"},
        AmountCase{"ON", {{"ID", "married", "X"}, {"APPENDIX", "spouseNoIncome", "X"}}, "line9918", "7"},
        AmountCase{"ON", {{"ID", "spouse_net_income", "0"}, {"APPENDIX", "spouseNoIncome", "X"}}, "line9918", "0"},
        // Not in a couple on the identification form, but married in the year (code 5522).
        AmountCase{"ON",
                   {{"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "marriedThisYear", "X"}, {"S1", "line303", "100"},
                    {"APPENDIX", "spouseNoIncome", "X"}},
                   "line9918", "7"},
        AmountCase{"ON", {{"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "spouseNoIncome", "X"}}, "line9918", "0"},
        AmountCase{"ON", {{"T1", "line207", "1"}}, "line9922", "7"},
        AmountCase{"ON", {{"T1", "line207", "1"}, {"T1", "line206", "1"}}, "line9922", "0"}));

// ------------------------------------------------------------- sums over copies

TEST_F(SfieldUpperTest, CopiedAmountsAddEveryCopy) {
    // Together with the added copy this has to give exactly two slips, which the check below
    // confirms before copy 1 is touched.
    use("T4RSP");
    tp(0)->addForm("T4RSP");
    FormBase* slips = tp(0)->form("T4RSP");
    ASSERT_EQ(slips->copyCount(), 2u);
    // The slips are filled through their own field objects, since the put helper names no copy.
    // 100.25 + 200 gives the 300.25 expected below.
    slips->copy(0)->field("box16")->setFieldValue("100.25");
    slips->copy(1)->field("box16")->setFieldValue("200");
    EXPECT_EQ(call("line9908"), "300.25");
    // With nothing entered, a plain sum answers "0.00" and not "0", because no gate stands in
    // front of it.
    EXPECT_EQ(call("line9900"), "0.00");
}

// --------------------------------------------------------- the map and the walk

class SfieldUpperMap : public qmtest::ModelTest {};

// Covers the upper part of the map, which the test of the sources in the other suite leaves out.
// Every accessor is actually called on the return as the fixture sets it up, so none of them may
// depend on lines having been entered.
TEST_F(SfieldUpperMap, EveryAccessorRowFromCode5900FindsItsAccessor) {
    FormDataSFD& s = *filingMap("Sfield");
    std::vector<std::string> missing;
    int rows = 0;
    for (int row = 0; row < s.fieldCount; ++row) {
        const std::string source = s.getNetfileFieldValueType(row);
        // Rows below 5900 and rows that name a form's field directly are skipped; only "$" sources
        // need an accessor.
        if (s.getNetfileFieldName(row) < "5900" || source[0] != '$') continue;
        ++rows;
        // The source is passed with its "$", unlike a lookup in the method table, which wants the
        // name without it.
        if (!callTextAccessor(s, source)) missing.push_back(source);
    }
    // Guards against a loop that finds nothing to check and passes for that reason. Of the map's
    // 151 accessor rows, 101 lie here, which leaves 50 below 5900.
    EXPECT_EQ(rows, 101);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// Each return of a filled Ontario file walked over its own map: every code
// from 5900 carries the amount its lines give, written by its value type, or
// is left out.
TEST_F(SfieldUpperMap, TheUpperCodesOfAFilledReturnCarryItsValues) {
    // The function is called with the walked codes of a return while that return's forms can still
    // be read, so the expected figures are taken from the same lines that the accessors use.
    qmtest::walkFilledOntarioFile("5900", "9972", [](const std::map<std::string, std::string>& walked) {
        // Takes form before field, as the tables are written, and swaps them for the model
        // function.
        auto one = [](const char* form, const char* field) { return getFieldValue(field, form).doubleValue(); };
        // Adds all copies of a form, which the slips behind 9908 need.
        auto sum = [](const char* form, const char* field) { return getFieldSumValue(field, form); };
        auto dollars = [](double x) { return formatF0(x); };
        // For codes filed in cents, such as 6804 and 6805: an amount of 44.50 is written as
        // "4450".
        auto cents = [](double x) { return formatF0(x * 100); };
        // Whole-number codes carry a star in front, so a count of 3 is expected as "*3". The
        // indicators below are written the same way, as "*7".
        auto count = [](double x) { return "*" + formatF0(x); };
        // An empty text stands for a code that is left out. The amount is worked out in either
        // case, and the gate decides only whether it is kept.
        auto gated = [](bool gate, const std::string& amount) { return gate ? amount : std::string(); };
        // One line opens the whole group of child care codes, from 6795 to 9972, so they are all
        // filed or all left out together.
        const bool childCare = one("T1", "line214") != 0;
        const bool ontario479 = one("ON479", "line6116") != 0;
        const bool investment = one("S4", "line121") != 0;
        // The pension-splitting election: the spouse's when this return receives the split amount.
        auto election = [&](const char* line) {
            if (one("T1", "line116") != 0) return getFieldValue(line, "T1032", 0, getSpouse()).doubleValue();
            return one("T1032", "lineE") != 0 ? one("T1032", line) : 0.0;
        };
        // Not constant, because the codes that this return must leave out are added below with
        // empty texts. Each gate is written out from the form lines and not taken from the
        // accessor, so the two can disagree and show a mistake.
        std::map<std::string, std::string> expected = {
            {"6097", count(one("ON428", "line6097"))},
            {"6112", gated(ontario479, dollars(one("ON479", "line6112")))},
            {"6114", gated(ontario479, dollars(one("ON479", "line6114")))},
            {"6269", count(one("ON428", "line6269"))},
            {"6521", gated(one("S3", "line131") != 0 || one("S3", "line132") != 0, dollars(one("T1212", "line6521")))},
            {"6791", gated(one("T691", "line95") != 0, dollars(one("T691", "line6791")))},
            {"6795", gated(childCare, dollars(one("T778", "line6795")))},
            {"6796", gated(childCare, dollars(one("T778", "line6796")))},
            {"6798", gated(childCare, dollars(one("T778", "line6798")))},
            {"6801", gated(childCare, dollars(one("T778", "line6801")))},
            {"6802", dollars(election("line6802"))},
            {"6803", count(election("line6803"))},
            {"6804", cents(election("line6804"))},
            {"6805", cents(election("line6805"))},
            {"6808", gated(one("T1", "line141") != 0 || one("T1", "line143") != 0 || one("T1", "line232") != 0,
                           dollars(one("T936", "line6808")))},
            {"6810", gated(one("T1", "line115") != 0 || one("T1", "line130") != 0 || one("T1", "line141") != 0 ||
                               one("T1", "line143") != 0 || one("T1", "line251") != 0,
                           dollars(one("T936", "line6810")))},
            {"6811", gated(one("T1", "line130") != 0, dollars(one("T936", "line6811")))},
            {"9902", gated(childCare, count(one("T778", "line1_1")))},
            {"9903", gated(childCare, dollars(one("T778", "line9903")))},
            {"9904", gated(childCare, count(one("T778", "line3_1")))},
            {"9906", gated(one("CPT20", "line11") != 0 || one("CPT20", "line10") != 0, "*7")},
            {"9908", dollars(sum("T4RSP", "box16"))},
            {"9909", gated(investment, dollars(one("S4", "bank_interest")))},
            {"9910", gated(investment, dollars(one("S4", "bond_interest")))},
            {"9911", gated(investment, dollars(one("S4", "trust_interest")))},
            {"9912", gated(investment, dollars(one("S4", "mortgage_interest")))},
            {"9919", gated(investment, dollars(one("S4", "joint_account")))},
            {"9921", gated(childCare, count(one("T778", "line6796_1")))},
            {"9922", gated(one("T1", "line207") != 0 && one("T1", "line206") == 0, "*7")},
            {"9971", gated(childCare, dollars(one("T778", "line9971")))},
            {"9972", gated(childCare, dollars(one("T778", "line9972")))},
        };
        // A single Ontario resident with nothing ticked and no date or year entered:
        // the spouse schedules, the other provinces' codes and the indicators are left out.
        for (const char* code : {"5900", "5901", "5902", "5903", "5904", "5905", "5907", "5909", "5912", "6054",
                                 "6084", "6087", "6088", "6089", "6093", "6113", "6130", "6132", "6133", "6134",
                                 "6169", "6170", "6171", "6172", "6174", "6177", "6178", "6179", "6180", "6183",
                                 "6184", "6185", "6248", "6326", "6327", "6343", "6344", "6345", "6346", "6347",
                                 "6348", "6349", "6378", "6509", "6834", "6835", "6836", "6837", "6838", "6846",
                                 "6847", "6848", "6849", "6880", "6882", "6883", "6884", "6885", "8001", "9905",
                                 "9914", "9915", "9917", "9918"})
            expected[code] = "";
        // The filled return files its amounts, not only zeros.
        EXPECT_GE(qmtest::expectWalked(expected, walked), 10);
    });
}

}  // namespace
