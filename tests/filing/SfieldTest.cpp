// The four-digit filing map of the sheet "Sfield": its rows, the sheet's
// calculated fields, the rule accessors of the codes 5026 to 5571 and the
// values the map walk gives for them on a filled return.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "filing/Filing.h"
#include "filing/SfieldSupport.h"
#include "forms/federal/FormSfield.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormList.h"
#include "model/Globals.h"
#include "forms/federal/LossClaims.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"
#include "support/FullReturns.h"
#include "support/ModelTest.h"

using namespace qm;

namespace {

using Entry = qmtest::Planted;
using qmtest::plant;
using qmtest::skipT1Map;

// The tests reach the sheet in two ways. Some enter lines through the engine and read the sheet's
// own calculated fields. Others plant lines directly and call one accessor or walk one row of the
// map. The province of residence is a global that many answers depend on, so the fixture gives it
// a fixed start and puts it back afterwards.
class SfieldTest : public qmtest::ModelTest {
protected:
    // Holds the global province as it stood before the test. Tests assign currProvince freely, and
    // without this copy the last value would reach whichever test runs next.
    std::string savedProvince;

    // The base set-up runs first, so the saved province is the one in force once the model stands.
    // Every test then starts in Ontario unless it sets another province.
    void SetUp() override {
        ModelTest::SetUp();
        savedProvince = currProvince;
        currProvince = "ON";
    }
    // Undoes SetUp in reverse order: the global goes back first, and the base takes the model down
    // after that.
    void TearDown() override {
        currProvince = savedProvince;
        ModelTest::TearDown();
    }

    // Copy 0 of the filing sheet of the given return. Index 0 is the return that the entries go to
    // and 1 is the spouse's. The cast is unchecked, so the form registered as "Sfield" must really
    // be a FormSfield.
    static FormSfield& sheet(int taxpayer = 0) {
        return *static_cast<FormSfield*>(taxpayerAt(taxpayer)->form("Sfield")->copy(0));
    }
    // Returns the form it sets up, so a caller can go straight on to one of its copies, as the
    // test of the slip sums does with copy(1).
    static FormBase& type(const char* form) { return qmtest::setUpForm(form); }
    // An entry through the engine: the sheet's fields recalculate.
    static void enter(const Entry& e) {
        // The form is set up before the value is set on it. Note the argument order below: an
        // Entry lists form, field, value, while setFieldValue takes value, field, form.
        type(e.form);
        setFieldValue(e.value, e.field, e.form);
    }
    // Calls the sheet's accessor under the "$line" name that the map uses, for example "$line5308"
    // for code 5308. If none is found, a fixed text comes back in place of a null dereference, so
    // the comparison fails with a readable message.
    static std::string accessor(const std::string& code) {
        auto v = callTextAccessor(sheet(), "$line" + code);
        return v ? *v : "<no accessor>";
    }
    // Reads the stored text of a field on the first return's sheet, which is why the expected
    // values are strings such as "1500.00". The field must exist, because the pointer is not
    // checked.
    static std::string own(const char* field) { return sheet().field(field)->value; }
};

// ---- The rows

TEST_F(SfieldTest, TheMapHoldsItsRowsInOrderWithTheirShapes) {
    FormSfield& s = sheet();
    // A fatal check, because the loops and the totals below all assume this count. The shapes add
    // up to it as 151 + 92 + 164, and the value types as 256 + 108 + 43.
    ASSERT_EQ(s.fieldCount, 407);
    std::map<std::string, int> sources, types;
    std::set<std::string> codes;
    std::vector<std::string> outOfOrder;
    for (int row = 0; row < s.fieldCount; ++row) {
        const std::string code = s.getNetfileFieldName(row);
        const std::string source = s.getNetfileFieldValueType(row);
        codes.insert(code);
        ++types[s.getNetfileFieldType(row)];
        // A province row carries the word "province" between its field and its list of forms, as
        // in "(line5823,province,NS428,NU428,PE428)". A plain row such as "(line8_1,T929)" has
        // just the field and one form.
        const bool province = source.find(",province,") != std::string::npos;
        // The leading "$" is tested first, so a row counts under exactly one of the three shapes.
        ++sources[source[0] == '$' ? "accessor" : province ? "province" : "field"];
        // The three texts are joined so that one comparison requires all of them to be empty. A
        // freshly built map has no message; the walk is what fills it in.
        EXPECT_EQ(s.getNetfileFieldMandatory(row) + s.getNetfileFieldMsg(row) + s.getNetfileFieldLocation(row), "");
        if (source[0] == '$') {
            EXPECT_EQ(source, "$line" + code);
        }
        const std::string previous = row > 0 ? s.getNetfileFieldName(row - 1) : "";
        // The codes all have four digits, so comparing them as text gives their numeric order.
        // Only a step down is recorded: 6143 straight after 6144 gives "6144>6143".
        if (code < previous) outOfOrder.push_back(previous + ">" + code);
    }
    // The set drops repeats, so a size equal to the row count proves that no code is listed twice.
    EXPECT_EQ(codes.size(), 407u);
    EXPECT_EQ(sources, (std::map<std::string, int>{{"accessor", 151}, {"field", 92}, {"province", 164}}));
    EXPECT_EQ(types, (std::map<std::string, int>{{"$", 256}, {"$/C", 108}, {"N", 43}}));
    // The map is ascending except at these two places, and the exact list is pinned. A row moved
    // elsewhere fails here, and so does sorting these two pairs into order.
    EXPECT_EQ(outOfOrder, (std::vector<std::string>{"6144>6143", "6269>6266"}));
    EXPECT_EQ(*codes.begin(), "5026");
    EXPECT_EQ(*codes.rbegin(), "9972");
    // Sources of each shape, as the map spells them.
    const std::map<std::string, std::string> spelled = {
        {"5117", "(line8_1,T929)"},
        {"5118", "(line5118,RC269)"},
        {"5823", "(line5823,province,NS428,NU428,PE428)"},
        {"5804", "(line5804,province,AB428,BC428,MB428,NB428,NL428,NS428,NT428,NU428,ON428,PE428,SK428,YT428)"},
        {"5914", "(line5914,province,AB(S11),BC(S11),MB(S11),NB(S11),NL(S11),NS(S11),NT(S11),NU(S11),ON(S11),"
                 "PE(S11),SK(S11),YT(S11))"},
        {"9913", "(interest_expenses,S4)"},
        {"6720", "(line6720,T2038(IND))"},
    };
    // Goes through the rows and looks each code up in the sample table; rows without a sample are
    // passed over.
    for (int row = 0; row < s.fieldCount; ++row) {
        auto it = spelled.find(s.getNetfileFieldName(row));
        if (it != spelled.end()) {
            EXPECT_EQ(s.getNetfileFieldValueType(row), it->second);
        }
    }
}

// Checks the map against the forms it names. A misspelt field or form in a source would otherwise
// show only when a return that uses it is filed.
TEST_F(SfieldTest, EverySourceNamesAFieldOfItsFormsAndEveryLowerCodeAnAccessor) {
    // Forms with internalField set are set up first, because the check below looks for fields in
    // copy 0 of each form named by a source.
    for (FormBase* t : currentTaxpayer()->allForms.array())
        if (t->internalField) setUpDeferredForm(*t);
    FormSfield& s = sheet();
    std::vector<std::string> missing;
    for (int row = 0; row < s.fieldCount; ++row) {
        const std::string code = s.getNetfileFieldName(row);
        const std::string source = s.getNetfileFieldValueType(row);
        if (source[0] == '$') {
            // The accessors of the codes from 5900 are the upper half's.
            if (code < "5900" && !s.methods().findText(source.substr(1))) missing.push_back(source);
            continue;
        }
        // Only the outer brackets are cut off, so form names with brackets of their own survive:
        // "(line6720,T2038(IND))" splits into "line6720" and "T2038(IND)".
        std::vector<std::string> parts = splitText(source.substr(1, source.size() - 2), ",");
        // The first part is the field. With two parts the second is the form; with more, the
        // second is the word "province" and the forms begin at the third.
        // "(line5823,province,NS428,NU428,PE428)" therefore gives three forms to check.
        std::vector<std::string> forms(parts.begin() + (parts.size() > 2 ? 2 : 1), parts.end());
        for (const std::string& form : forms) {
            FormBase* t = currentTaxpayer()->form(form);
            // The tests run from form to copy to field, so each pointer is checked before it is
            // followed. The record names code, form and field, and the loop goes on, so one run
            // lists every mismatch.
            if (!t || !t->copy(0) || !t->copy(0)->field(parts[0]))
                missing.push_back(code + " " + form + " " + parts[0]);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// A walk overwrites the sources it evaluates, so a map that has been walked can't be walked again
// as it stands. This test holds add_netfile_fields to restoring every row, which walkedRow below
// relies on between its calls.
TEST_F(SfieldTest, RebuildingTheMapAfterAWalkRestoresItsSources) {
    FormSfield& s = sheet();
    // Taken by value before the walk. A reference would follow the changes and make the last
    // comparison meaningless.
    const std::vector<FormDataSFD::Row> built = s.rows();
    plant({"T4", "line5033", "250"});
    skipT1Map();
    Interpreter& wb = *thisInterpreter;
    // The walk goes on from this index, so it has to be set to the first row before the first
    // request.
    wb.subFieldCurr = 0;
    std::string code;
    // A result of 0 means that a row to file was found, and its code is put in the second
    // argument. The one planted amount belongs to 5033, so the rows ahead of it, starting with
    // 5026, are evaluated and passed over.
    ASSERT_EQ(wb.find_Variable("TIA_3_817", code), 0);
    EXPECT_EQ(code, "5033");
    EXPECT_NE(s.getNetfileFieldValueType(0), "$line5026");  // evaluated in place
    s.add_netfile_fields();
    EXPECT_EQ(s.fieldCount, 407);
    EXPECT_EQ(s.rows(), built);
}

// The walk over one row of the map: the code's amount as filed, "" when the row is passed over.
std::string walkedRow(const std::string& code, std::string* message = nullptr) {
    Interpreter& wb = *thisInterpreter;
    skipT1Map();
    FormDataSFD& s = *filingMap("Sfield");
    // The map is rebuilt on every call, because an earlier walk may have replaced sources with
    // their values and the line below shortens the count.
    s.add_netfile_fields();
    int row = 0;
    while (row < s.fieldCount && s.getNetfileFieldName(row) != code) ++row;
    // The map is made to end right after the wanted row. If that row has nothing to file, the walk
    // stops there and does not go on to a later code.
    s.fieldCount = row + 1;
    wb.subFieldCurr = row;
    std::string found, amount;
    // A result other than 0 means the row was passed over. The message is then left as the caller
    // had it, which for the cases below is empty.
    if (wb.find_Variable("TIA_3_817", found) != 0) return "";
    EXPECT_EQ(found, code);
    // The amount is asked for after the code, since it belongs to the row that the request for the
    // code has just settled on.
    EXPECT_EQ(wb.find_Variable("TIA_3_782", amount), 0);
    if (message) *message = s.getNetfileFieldMsg(row);
    return amount;
}

// The same line is often planted on two provinces' forms with different amounts, so a wrong choice
// shows in the figure: for 5823 in NU the answer must be 40 from NU428, not 30 from NS428. A
// province missing from the row's list files nothing, even though another form holds an amount.
TEST_F(SfieldTest, ProvinceSourcesTakeTheFormOfTheProvinceOfResidence) {
    struct Case {
        const char* code;
        const char* province;
        std::vector<Entry> lines;
        const char* filed;
        const char* message;
    } cases[] = {
        {"5821", "SK", {{"SK428", "line5821", "300"}}, "300", "line5821 in form SK428"},
        {"5821", "ON", {{"SK428", "line5821", "300"}}, "", ""},
        {"5823", "NU", {{"NS428", "line5823", "30"}, {"NU428", "line5823", "40"}}, "40", "line5823 in form NU428"},
        {"5823", "SK", {{"NU428", "line5823", "40"}}, "", ""},
        {"5804", "YT", {{"AB428", "line5804", "10"}, {"YT428", "line5804", "11"}}, "11", "line5804 in form YT428"},
        {"5914", "ON", {{"ON(S11)", "line5914", "70"}, {"SK(S11)", "line5914", "80"}}, "70",
         "line5914 in form ON(S11)"},
        {"6033", "ON", {{"BC479", "line6033", "5"}, {"ON479", "line6033", "6"}}, "6", "line6033 in form ON479"},
        {"5970", "SK", {{"SK479", "line5970", "3"}}, "*3", "line5970 in form SK479"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.province);
        // Each case sets the province itself, so none of them leans on the Ontario default or on
        // the case before it.
        currProvince = c.province;
        for (const Entry& e : c.lines) plant(e);
        std::string message;
        EXPECT_EQ(walkedRow(c.code, &message), c.filed);
        EXPECT_EQ(message, c.message);
        // The planted lines are emptied again, because all the cases share one model and an amount
        // left behind could be picked up by a later one.
        for (const Entry& e : c.lines) plant({e.form, e.field, ""});
    }
}

// ---- The calculated fields

TEST_F(SfieldTest, PensionAmountsTakeTheSlipsT2205AndTheLesserWorksheetLine) {
    enter({"WS", "line314_line1", "2000"});
    enter({"WS", "line314_line5_1", "1500"});
    EXPECT_EQ(own("line5344"), "1500.00");
    EXPECT_EQ(own("spouse_line5344_1"), "1500.00");
    enter({"T1032", "split_rate", "50"});  // a percentage: the number 0.5
    EXPECT_EQ(own("spouse_line5344"), "750.00");
    enter({"T4A", "nonPensionAmount", "200"});
    enter({"T4RSP", "nonPensionAmount", "30"});
    enter({"T4RSP", "spouse_nonPensionAmount", "40"});
    enter({"T2205", "line9", "5"});
    EXPECT_EQ(own("line5344"), "1735.00");
    EXPECT_EQ(own("spouse_line5344_1"), "1545.00");
    // Half of 1545, at the split rate of 50 entered earlier. The rate was not entered again, so
    // the field has followed its other sources.
    EXPECT_EQ(own("spouse_line5344"), "772.50");
    // The spouse's sheet reads the spouse's own forms.
    EXPECT_EQ(sheet(1).field("line5344")->value, "");
}

// The qualifier decides whether the two earnings fields hold anything. In the first case it is 1,
// so 5548 keeps 30000 and 5549 is cut from 60000 to 46300. In the second it is 0, and 5548 is 0
// although the slip holds 30000.
TEST_F(SfieldTest, TheQualifierAndTheBothPlansEarnings) {
    struct Case {
        const char* name;
        const char* province;
        std::vector<Entry> entries;
        const char* qualifier;
        const char* line5548;
        const char* line5549;
    } cases[] = {
        {"70 with CPP and QPP", "ON",
         {{"ID", "DOB_year", "1939"}, {"T4", "box16", "100"}, {"T4", "box17", "200"}, {"T4", "line5548", "30000"},
          {"T4", "line5549", "60000"}},
         "1", "30000", "46300"},
        {"younger, no T4A(P) pension", "ON",
         {{"ID", "DOB_year", "1940"}, {"T4", "box16", "100"}, {"T4", "box17", "200"}, {"T4", "line5548", "30000"}},
         "0", "0", "0"},
        {"younger with a T4A(P) pension", "ON",
         {{"ID", "DOB_year", "1960"}, {"T4A(P)", "box14", "500"}, {"T4", "box16", "100"}, {"T4", "box17", "200"}},
         "1", "0", "0"},
        {"QPP only, no self-employment", "ON", {{"ID", "DOB_year", "1930"}, {"T4", "box17", "200"}}, "0", "0", "0"},
        {"QPP only, with self-employment", "ON",
         {{"ID", "DOB_year", "1930"}, {"T4", "box17", "200"}, {"T1", "line143", "50"}}, "1", "0", "0"},
        {"Quebec, CPP with self-employment", "QC",
         {{"ID", "DOB_year", "1930"}, {"T4", "box16", "200"}, {"T1", "line135", "50"}}, "1", "0", "0"},
        {"Quebec, QPP with self-employment", "QC",
         {{"ID", "DOB_year", "1930"}, {"T4", "box17", "200"}, {"T1", "line135", "50"}}, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The province is set before the entries, because each entry recalculates the sheet and
        // the qualifier depends on the province.
        currProvince = c.province;
        for (const Entry& e : c.entries) enter(e);
        EXPECT_EQ(own("QC_qualifier"), c.qualifier);
        EXPECT_EQ(own("line5548"), c.line5548);
        EXPECT_EQ(own("line5549"), c.line5549);
        // The entries are taken back through the engine, not just wiped. The check that follows
        // therefore also proves that the qualifier drops to 0 when its sources are emptied.
        for (const Entry& e : c.entries) enter({e.form, e.field, ""});
        EXPECT_EQ(own("QC_qualifier"), "0");
    }
}

// Here the province is entered on the identification form and not assigned to the global. The test
// is about recalculation: a change of residence alone has to bring the qualifier up to date, in
// both directions.
TEST_F(SfieldTest, TheQualifierFollowsAMoveOfTheProvinceOfResidence) {
    enter({"ID", "dec31_province", "ON"});
    enter({"ID", "DOB_year", "1930"});
    enter({"T4", "box17", "200"});
    enter({"T1", "line143", "50"});
    EXPECT_EQ(own("QC_qualifier"), "1");  // QPP contributions and self-employment outside Quebec
    enter({"ID", "dec31_province", "QC"});
    EXPECT_EQ(own("QC_qualifier"), "0");
    enter({"ID", "dec31_province", "ON"});
    EXPECT_EQ(own("QC_qualifier"), "1");
}

TEST_F(SfieldTest, TheBothPlansEarningsAreLiveSourcesOfScheduleEightAndT2204) {
    // Under 70 with a retirement pension: the year's maximum is not prorated.
    enter({"ID", "DOB_year", "1960"});
    enter({"T4A(P)", "box14", "500"});
    enter({"T4", "box16", "100"});
    enter({"T4", "box17", "100"});
    enter({"T4", "line5548", "10000"});
    enter({"T4", "line5549", "20000"});
    // Fatal, because the sums below have no meaning without it: with a qualifier of 0 both
    // earnings fields are 0.
    ASSERT_EQ(own("QC_qualifier"), "1");
    // Schedule 8 line 4 takes the Quebec earnings and the others within the year's maximum.
    EXPECT_DOUBLE_EQ(getFieldValue("line4", "S8").doubleValue(), 30000);
    type("T2204");
    // Only one of the two sources changes. Schedule 8 goes from 10000 + 20000 to 12000 + 20000,
    // and T2204 takes the 12000 alone.
    enter({"T4", "line5548", "12000"});
    EXPECT_DOUBLE_EQ(getFieldValue("line4", "S8").doubleValue(), 32000);
    EXPECT_DOUBLE_EQ(getFieldValue("part1_line8", "T2204").doubleValue(), 12000);
}

// ---- The rule accessors

TEST_F(SfieldTest, AccessorsAnswerByTheirShapes) {
    // Two kinds of zero are kept apart in the answers. A closed gate or the wrong province gives
    // the bare "0", while an amount that was worked out and came to nothing gives "0.00", as 5480
    // does when 5478 has used up the whole limit.
    struct Case {
        const char* code;
        const char* province;
        // The lines are planted, not entered, so calculated fields such as the sheet's
        // QC_qualifier can be given a value directly. For 5344 the four lines give 1000 less 25
        // percent, plus 5, 20 and 2, which is 777.
        std::vector<Entry> reads;
        // The exact text, decimals included. For 5480 it is the lesser of the amount and what 5478
        // leaves of 42300: with 2300 there, 40000 remains and 50000 is cut to it. For 5532 it is
        // 9000 less the positive 2000; the loss of 500 is not counted.
        const char* answer;
    } cases[] = {
        // Province amounts: only for their province.
        {"5308", "BC", {{"APPENDIX", "BCLoggingTax", "120"}}, "120.00"},
        {"5308", "QC", {{"APPENDIX", "BCLoggingTax", "120"}}, "0"},
        {"5335", "BC", {{"APPENDIX", "BCLoggingIncome", "900"}}, "900.00"},
        {"5321", "QC", {{"APPENDIX", "QCLoggingTax", "80"}}, "80.00"},
        {"5321", "BC", {{"APPENDIX", "QCLoggingTax", "80"}}, "0"},
        {"5367", "QC", {{"APPENDIX", "QCLoggingIncome", "700"}}, "700.00"},
        {"5032", "QC", {{"S1", "line310", "55"}}, "55.00"},
        {"5032", "ON", {{"S1", "line310", "55"}}, "0"},
        {"5349", "ON", {{"RL-1", "line5349", "44"}}, "44.00"},
        {"5349", "QC", {{"RL-1", "line5349", "44"}}, "0"},
        {"5350", "QC", {{"RL-1", "line5350", "44"}}, "0"},
        // Gated amounts.
        {"5530", "ON", {{"T778", "line5530", "300"}}, "0"},
        {"5530", "ON", {{"T778", "line5530", "300"}, {"T1", "line214", "10"}}, "300.00"},
        {"5027", "ON", {{"T4", "box55", "30"}}, "0"},
        {"5027", "ON", {{"T4", "box55", "30"}, {"T1", "line450", "5"}}, "30.00"},
        {"5027", "QC", {{"T4", "box55", "30"}, {"T1", "line450", "5"}}, "0"},
        {"5028", "ON", {{"T4", "box18", "30"}, {"T4F", "EIpremium", "12"}, {"S1", "line312", "42"}}, "42.00"},
        {"5354", "ON", {{"T5013", "box24", "70"}, {"T1", "line126", "-5"}}, "70.00"},
        {"5365", "ON", {{"T936", "line5365", "70"}}, "0"},
        {"5569", "ON", {{"T691", "line5569", "70"}, {"T691", "line95", "1"}}, "70.00"},
        {"5570", "ON", {{"T691", "line5570", "70"}, {"T1", "line249", "1"}}, "70.00"},
        {"5571", "ON", {{"T691", "line5571", "70"}}, "0"},
        // Indicators.
        {"5029", "QC", {{"S10", "line380", "100"}}, "2"},
        {"5029", "QC", {{"S10", "line380", "100"}, {"S10", "line377", "1"}}, "0"},
        {"5030", "ON", {{"CPT20", "line11", "100"}}, "5"},
        {"5030", "QC", {{"CPT20", "line11", "100"}}, "0"},
        {"5527", "ON", {{"APPENDIX", "spouseNonResident", "1"}}, "1"},
        {"5527", "ON", {}, "0"},
        // Bounded amounts.
        {"5478", "ON", {{"T4", "line5478", "50000"}}, "42300.00"},
        {"5478", "ON", {{"T4", "line5478", "42300"}}, "42300.00"},
        {"5478", "ON", {{"T4", "line5478", "1000"}}, "1000.00"},
        {"5480", "ON", {{"T4", "line5478", "2300"}, {"T4", "line5480", "50000"}}, "40000.00"},
        {"5480", "ON", {{"T4", "line5478", "50000"}, {"T4", "line5480", "100"}}, "0.00"},
        {"5480", "ON", {{"T4", "line5478", "2300"}, {"T4F", "line5480", "100"}}, "100.00"},
        {"5496", "ON", {{"LOSS", "restrictFarm_thisyear", "500"}, {"LOSS", "restrictFarm_total", "500"},
                        {"T1", "line141", "-300"}}, "0.00"},
        // The farm parts of line 252 (the line as it takes them, last).
        {"5496", "ON", {{"LOSS", "restrictFarm_thisyear", "500"}, {"LOSS", "restrictFarm_total", "500"},
                        {"T1", "line141", "300"}, {"T1", "line252", "300"}}, "300.00"},
        {"5496", "ON", {{"LOSS", "restrictFarm_thisyear", "500"}, {"LOSS", "restrictFarm_total", "200"},
                        {"T1", "line141", "300"}, {"T1", "line252", "200"}}, "200.00"},
        {"5492", "ON", {{"LOSS", "farm_thisyear", "500"}, {"LOSS", "farm_total", "200"}, {"T1", "line252", "200"}},
         "200.00"},
        {"5492", "ON", {{"LOSS", "farm_thisyear", "150"}, {"LOSS", "farm_total", "200"}, {"T1", "line252", "150"}},
         "150.00"},
        {"5508", "ON", {{"S7", "line246_1", "500"}, {"S7", "line246", "200"}}, "300.00"},
        {"5511", "ON", {{"S7", "line262_1", "100"}, {"S7", "line262", "200"}}, "0.00"},
        {"5532", "ON", {{"S6", "line5_col1", "9000"}}, "0"},
        {"5532", "ON", {{"S6", "line5_col1", "9000"}, {"T1", "line453", "1"}, {"T1", "line135", "2000"},
                       {"T1", "line137", "-500"}}, "7000.00"},
        {"5026", "ON", {{"T4", "box55", "30"}, {"T1", "line450", "5"}, {"T2204", "part2_line2", "40"},
                       {"T2204", "part2_line6", "25"}}, "25.00"},
        {"5031", "ON", {{"T2204", "part1_line4", "40"}, {"T2204", "part1_line5", "25"}}, "0"},
        {"5031", "ON", {{"T4", "box17", "1"}, {"T2204", "part1_line4", "40"}, {"T2204", "part1_line5", "25"}},
         "25.00"},
        {"5031", "QC", {{"T2204", "part1_line4", "40"}, {"T2204", "part1_line5", "60"}}, "40.00"},
        {"5031", "QC", {{"Sfield", "QC_qualifier", "1"}, {"T2204", "part1_line12", "40"},
                       {"T2204", "part1_line13", "60"}}, "40.00"},
        // Amount or one.
        {"5478", "ON", {{"T4", "box14", "1000"}, {"T4", "box18", "10"}}, "1"},
        {"5123", "ON", {{"RC268", "line5125", "5"}}, "1"},
        {"5123", "ON", {}, "0.00"},
        {"5123", "ON", {{"RC267", "line5123", "5"}, {"RC269", "line5123", "6"}}, "11.00"},
        {"5548", "ON", {{"Sfield", "QC_qualifier", "1"}}, "1"},
        {"5548", "ON", {{"Sfield", "QC_qualifier", "1"}, {"Sfield", "line5548", "4000"}}, "4000.00"},
        {"5549", "ON", {{"Sfield", "line5549", "4000"}}, "0"},
        {"5554", "ON", {{"T4", "box14", "1000"}}, "1"},
        {"5554", "ON", {{"T4", "line5554", "60000"}, {"S8", "CPPContributionLimit", "46300"}}, "46300.00"},
        {"5554", "ON", {{"T4", "line5554", "600"}, {"T4", "line5554_1", "50"}, {"S8", "CPPContributionLimit", "46300"}},
         "650.00"},
        // Couple amounts.
        {"5230", "ON", {{"APPENDIX", "line5230", "75"}}, "0"},
        {"5230", "ON", {{"APPENDIX", "line5230", "75"}, {"ID", "common_law", "1"}}, "75.00"},
        {"5537", "ON", {{"APPENDIX", "line5537", "75"}, {"ID", "married", "1"}}, "75.00"},
        {"5538", "ON", {{"APPENDIX", "line5538", "75"}, {"APPENDIX", "marriageChange", "1"},
                       {"APPENDIX", "marriedThisYear", "1"}, {"S1", "line303", "10"}}, "75.00"},
        // Copied amounts.
        {"5122", "ON", {{"RC267", "line5122", "5"}, {"RC269", "line5122", "6"}}, "11.00"},
        {"5344", "ON", {{"Sfield", "line5344", "1000"}, {"T1032", "split_rate", "25"}, {"APPENDIX", "line5344", "5"},
                       {"T4RSP", "box18", "20"}, {"T4RSP", "line129", "2"}}, "777.00"},
        {"5351", "ON", {{"T4A(OAS)", "box20", "5"}, {"APPENDIX", "line232_11", "6"}}, "11.00"},
        {"5555", "ON", {{"T4A(P)", "exemptMonth", "4"}}, "4.00"},
    };
    for (const Case& c : cases) {
        // The answer is part of the trace because several cases share both code and province and
        // differ only in their lines.
        SCOPED_TRACE(std::string(c.code) + " " + c.province + " " + c.answer);
        currProvince = c.province;
        for (const Entry& e : c.reads) plant(e);
        EXPECT_EQ(accessor(c.code), c.answer);
        // Emptied after every case, since many cases expect "0" precisely because a gate line is
        // blank.
        for (const Entry& e : c.reads) plant({e.form, e.field, ""});
    }
}

// A return can hold several slips of one kind. The codes combine them differently: 5033 adds the
// copies, 20 + 15 = 35, while 5555 takes the largest month, 7 out of 7 and 3, and not their sum of
// 10.
TEST_F(SfieldTest, SumsCoverEveryCopyOfASlip) {
    Taxpayer* t = currentTaxpayer();
    t->addForm("T4");
    t->addForm("T4");
    // The second copy is filled through its own field object, because a planted line names only a
    // form and a field and cannot choose a copy.
    type("T4").copy(1)->field("line5033")->setFieldValue("20");
    plant({"T4", "line5033", "15"});
    EXPECT_EQ(accessor("5033"), "35.00");
    t->addForm("T4A(P)");
    t->addForm("T4A(P)");
    type("T4A(P)").copy(1)->field("exemptMonth")->setFieldValue("7");
    plant({"T4A(P)", "exemptMonth", "3"});
    EXPECT_EQ(accessor("5555"), "7.00");
}

// Code 5522 needs a change of status together with a claim such as a spouse amount, so the same
// ticks without a claim give 0. Code 5529 marks a separation and is also 1 when currYearSeparation
// is ticked alone, where 5522 stays 0.
TEST_F(SfieldTest, MaritalChangeCodes) {
    struct Case {
        const char* name;
        std::vector<Entry> reads;
        const char* code5522;
        const char* code5529;
    } cases[] = {
        {"nothing ticked", {{"S1", "line303", "10"}}, "0", "0"},
        {"married in the year, not marked married, spouse amount",
         {{"APPENDIX", "marriageChange", "1"}, {"APPENDIX", "marriedThisYear", "1"}, {"S1", "line303", "10"}},
         "1", "0"},
        {"the same without a claim", {{"APPENDIX", "marriageChange", "1"}, {"APPENDIX", "marriedThisYear", "1"}}, "0",
         "0"},
        {"separated, in a couple on the form, eligible dependant",
         {{"APPENDIX", "marriageChange", "1"}, {"APPENDIX", "marriedLastYear", "1"},
          {"APPENDIX", "separatedThisYear", "1"}, {"ID", "married", "1"}, {"S1", "line305", "10"}},
         "1", "1"},
        {"separation of the year ticked alone",
         {{"APPENDIX", "currYearSeparation", "1"}, {"ID", "married", "1"}, {"S1", "line305", "10"}}, "0", "1"},
        {"widowed after a marriage of the year, pension split",
         {{"APPENDIX", "marriageChange", "1"}, {"APPENDIX", "commonLawThisYear", "1"}, {"ID", "widowed", "1"},
          {"T1032", "line6803", "1"}},
         "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Entry& e : c.reads) plant(e);
        EXPECT_EQ(accessor("5522"), c.code5522);
        EXPECT_EQ(accessor("5529"), c.code5529);
        for (const Entry& e : c.reads) plant({e.form, e.field, ""});
    }
}

TEST_F(SfieldTest, PartnershipIndicator) {
    Taxpayer* t = currentTaxpayer();
    // The position of the slip in the form list, needed to switch its "used" mark on and off
    // without touching its boxes.
    const int row = t->formList.indexOf("T5013");
    plant({"T5013", "box20", "5"});
    EXPECT_EQ(accessor("5330"), "0");  // no limited partnership income
    plant({"T1", "line122", "100"});
    // The slip is marked unused while box 20 still holds 5. The answer is 2 both here and after
    // the mark is set again, first for want of a slip in use and then for the box amount.
    t->formList.setFormUsed(row, false);
    EXPECT_EQ(accessor("5330"), "2");  // no partnership slip in use
    t->formList.setFormUsed(row, true);
    EXPECT_EQ(accessor("5330"), "2");  // a box amount
    plant({"T5013", "box03", "X"});
    EXPECT_EQ(accessor("5330"), "1");  // a partnership number
    plant({"T5013", "box03", ""});
    plant({"T5013", "box20", ""});
    // With the slip in use but neither a number nor an amount on it, the answer is 1, not 2.
    EXPECT_EQ(accessor("5330"), "1");
}

// ---- The walk over a filled return

TEST_F(SfieldTest, TheLowerCodesOfAFilledReturnCarryItsValues) {
    // The expected amounts are read back from the filled forms and not written out as constants,
    // so the test checks which lines a code takes and how they are written, whatever figures the
    // return was filled with.
    qmtest::walkFilledOntarioFile("5026", "5571", [](const std::map<std::string, std::string>& walked) {
        // These helpers take the form first, as the tables do, and swap the arguments for the
        // model functions. This one adds all copies of a form; the next reads a single value.
        auto sum = [](const char* form, const char* field) { return getFieldSumValue(field, form); };
        auto one = [](const char* form, const char* field) { return getFieldValue(field, form).doubleValue(); };
        auto dollars = [](double x) { return formatF0(x); };
        // Some codes are filed in cents: 12.34 is written as "1234". Choosing the wrong helper for
        // a code would put it out by a factor of one hundred.
        auto cents = [](double x) { return formatF0(x * 100); };
        // Either line opens codes 5027 and 5028; with both at zero the two codes are left out,
        // whatever the slips hold.
        const bool ei = one("S1", "line312") != 0 || one("T1", "line450") != 0;
        // The table is built in a lambda that is called on the spot, so it can be filled in steps
        // and still be constant afterwards.
        const std::map<std::string, std::string> expected = [&] {
            std::map<std::string, std::string> e = {
                {"5027", ei ? cents(sum("T4", "box55")) : ""},
                {"5028", ei ? cents(sum("T4", "box18") + sum("T4F", "EIpremium")) : ""},
                {"5033", cents(sum("T4", "line5033"))},
                {"5034", cents(sum("T4", "line5034"))},
                {"5117", "*" + dollars(one("T929", "line8_1"))},
                {"5118", dollars(one("RC269", "line5118"))},
                {"5121", dollars(one("RC269", "line5121"))},
                {"5122", dollars(one("RC267", "line5122") + one("RC269", "line5122"))},
                {"5123", dollars(one("RC267", "line5123") + one("RC268", "line5123") + one("RC269", "line5123"))},
                {"5124", dollars(one("RC267", "line5124"))},
                {"5125", dollars(one("RC268", "line5125"))},
                {"5337", dollars(one("APPENDIX", "line232_2"))},
                {"5345", dollars(sum("T4", "line5345") + sum("T4A", "line5345") + sum("T4F", "line5345") +
                                 sum("T4RIF", "line5345") + sum("APPENDIX", "line5345"))},
                {"5347", dollars(sum("T4", "line5347") + one("APPENDIX", "line5347"))},
                {"5349", cents(sum("RL-1", "line5349"))},
                {"5350", dollars(sum("RL-1", "line5350"))},
                {"5351", dollars(one("T4A(OAS)", "box20") + one("APPENDIX", "line232_11"))},
                {"5353", dollars(one("LOSS", "limit_amount8687"))},
                {"5359", dollars(one("APPENDIX", "line232_1"))},
                {"5363", dollars(sum("T4", "box71"))},
                {"5478", dollars(std::min(sum("T4", "line5478"), 42300.0))},
                {"5554", dollars(std::min(sum("T4", "line5554") + sum("T4", "line5554_1"),
                                          one("S8", "CPPContributionLimit")))},
                {"5555", "*" + dollars(getFieldMaxValue("exemptMonth", "T4A(P)"))},
                {"5378", dollars(sum("T4E", "box18") + sum("APPENDIX", "line232_22"))},
                {"5479", dollars(sum("T4E", "box30") + one("APPENDIX", "line232_21"))},
                {"5492", dollars(wholeDollars(line252Split().taken).farm)},
                {"5495", dollars(sum("T2042", "line5495") + one("T1163", "line5495") + sum("T1164", "line5495") +
                                 one("T1273", "line5495") + sum("T1274", "line5495"))},
                {"5507", dollars(one("APPENDIX", "line5507"))},
                {"5536", dollars(one("APPENDIX", "line232_23"))},
                {"5566", dollars(sum("T4A(P)", "box14"))},
                // Ontario, single, nothing ticked: the other provinces' codes and the couple codes are not filed.
                {"5029", ""}, {"5032", ""}, {"5230", ""}, {"5308", ""}, {"5321", ""}, {"5335", ""},
                {"5367", ""}, {"5522", ""}, {"5527", ""}, {"5529", ""}, {"5537", ""}, {"5538", ""},
            };
            for (const char* gate : {"5530:T1:line214:T778", "5569:T691:line95:T691", "5570:T1:line249:T691",
                                     "5571:T1:line249:T691"}) {
                std::vector<std::string> p = splitText(gate, ":");
                const double value = one(p[3].c_str(), ("line" + p[0]).c_str());
                // Both the gate and the amount must differ from zero; otherwise the code is
                // expected to be missing.
                e[p[0]] = one(p[1].c_str(), p[2].c_str()) != 0 && value != 0 ? dollars(value) : "";
            }
            return e;
        }();
        qmtest::expectWalked(expected, walked);
        // Every code walked lies between 5026 and 5571 and holds an amount.
        for (const auto& [code, amount] : walked) {
            // Comparing as text is enough here, because the codes all have four digits.
            EXPECT_TRUE(code >= "5026" && code <= "5571") << code;
            // Rows worth zero are left out of the file, in the plain form as well as in the
            // starred one.
            EXPECT_FALSE(amount.empty() || amount == "0" || amount == "*0") << code;
        }
    });
}

}  // namespace
