// The filing sheet's rule accessors of the codes 5900 to 9972. Each reads the
// return being filed (the current return) and answers the code's text: an
// amount with two decimals, a whole number, an indicator, or "0" when the code
// does not apply. Codes 6802 to 6805 alone read the spouse's return.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "forms/FormHelpers.h"
#include "forms/federal/FormSfield.h"
#include "forms/statements/StatementBlocks.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// --- Reads.
// The number of a field of copy 0 of a form of the current return (0 for a form
// not set up or a field the form lacks).
double num(const FormSfield& s, std::string_view field, std::string_view form) { return s.getRoundValue(field, form); }
// The same in the other return.
double spouseNum(const FormSfield& s, const char* field, const char* form) {
    return s.getRoundValue(field, form, "0", format("%i", getSpouse()).c_str());
}
// The total of a field over every copy of a form of the current return.
double sum(const FormSfield& s, std::string_view field, std::string_view form) { return s.roundSumValue(field, form); }
// A box of copy 0 of a form of the current return holds something.
bool isTicked(std::string_view field, std::string_view form) { return !getFieldValue(field, form).stringValue().empty(); }
// One of the fields of copy 0 of a form is not zero.
bool anyNonZero(const FormSfield& s, std::string_view form, std::initializer_list<const char*> fields) {
    for (const char* f : fields)
        if (num(s, f, form) != 0) return true;
    return false;
}
// In a couple on the identification form.
bool inCouple() { return isTicked("married", "ID") || isTicked("common_law", "ID"); }

// --- Results.
// The answer of a code that does not apply.
std::string none() { return formatF0(0); }
std::string amount(double x) { return formatFixed(x, 2); }
std::string amountIf(bool holds, double x) { return holds ? amount(x) : none(); }
// A whole constant when the condition holds.
std::string indicator(bool holds, double constant) { return holds ? formatF0(constant) : none(); }
// An amount filed for residents of one province only.
std::string inProvince(const char* code, double x) { return amountIf(province(code), x); }

// --- Spouse schedules.
// The provincial spouse schedule of each province, with its test line (the
// amount transferred from the spouse) and its base line.
struct SpouseSchedule {
    const char* province;
    const char* test;
    const char* base;
    std::string form() const { return std::string(province) + "(S2)"; }
};
constexpr SpouseSchedule kSpouseSchedules[] = {
    {"AB", "line9", "line5"},  {"BC", "line9", "line5"}, {"MB", "line9", "line5"},  {"NB", "line9", "line5"},
    {"NL", "line9", "line5"},  {"NS", "line9", "line5"}, {"NT", "line9", "line5"},  {"NU", "line10", "line6"},
    {"ON", "line9", "line5"},  {"PE", "line9", "line5"}, {"SK", "line11", "line7"}, {"YT", "line10", "line6"},
};

// The schedule of a married taxpayer's province of residence; none for a
// taxpayer not married or a province without one (Quebec).
const SpouseSchedule* marriedSchedule(FormSfield& s) {
    if (!s.married()) return nullptr;
    for (const SpouseSchedule& k : kSpouseSchedules)
        if (province(k.province)) return &k;
    return nullptr;
}

// A line of the schedule when its test line is not zero; `only`, when given,
// limits the code to the schedule of that province.
std::string transferred(FormSfield& s, const char* line, const char* only = nullptr) {
    const SpouseSchedule* k = marriedSchedule(s);
    if (!k || (only && !province(only))) return none();
    const std::string form = k->form();
    return amountIf(num(s, k->test, form) != 0, num(s, line, form));
}

// For the codes 5905, 5909 and 5912: the base line that goes with the first
// test that holds, or none. The schedule's own test line comes first; then
// every schedule but the Yukon's is tried on line 9 with base line 5 (the
// Saskatchewan schedule has no line 5, the Nunavut one no line 9: they read 0).
const char* transferBase(const FormSfield& s, const SpouseSchedule& k) {
    const std::string form = k.form();
    if (num(s, k.test, form) != 0) return k.base;
    if (!province("YT") && num(s, "line9", form) != 0) return "line5";
    return nullptr;
}

std::string transferredOnAnyTest(FormSfield& s, const char* line) {
    const SpouseSchedule* k = marriedSchedule(s);
    return amountIf(k && transferBase(s, *k), k ? num(s, line, k->form()) : 0);
}

// --- Shared gates.
// Ontario's amounts are not filed by the partner with the smaller net income.
std::string ontarioHigherIncome(const FormSfield& s, const char* field) {
    if (inCouple() && num(s, "line236", "T1") < num(s, "spouse_net_income", "ID")) return none();
    return amount(num(s, field, "ON428"));
}
// Manitoba's MB479 line, or Ontario's ON479 line while ON479 line 6116 is claimed.
std::string manitobaOrOntario(const FormSfield& s, const char* field) {
    if (province("MB")) return amount(num(s, field, "MB479"));
    if (province("ON")) return amountIf(num(s, "line6116", "ON479") != 0, num(s, field, "ON479"));
    return none();
}
// Manitoba's T1005 lines, while T1005 line 15 is claimed.
bool manitobaTuition(const FormSfield& s) { return province("MB") && num(s, "line15", "T1005") != 0; }
// British Columbia's T1014 and T1014-1 lines, while their key line is claimed.
std::string bcTraining(const FormSfield& s, const char* field) {
    return amountIf(province("BC") && num(s, "line18", "T1014") != 0, num(s, field, "T1014"));
}
std::string bcTrainingEmployer(const FormSfield& s, const char* field) {
    return amountIf(province("BC") && num(s, "line4", "T1014-1") != 0, num(s, field, "T1014-1"));
}
// T778's lines, while T1 line 214 claims child care expenses.
std::string childCare(const FormSfield& s, const char* field) {
    return amountIf(num(s, "line214", "T1") != 0, num(s, field, "T778"));
}
// T1206's lines, for a taxpayer under 18 at the end of the year.
std::string underEighteen(const FormSfield& s, const char* field) {
    return amountIf(num(s, "DOB_year", "ID") > currTaxYear - 18, num(s, field, "T1206"));
}
// Schedule 4's detail lines, while line 121 is claimed.
std::string investmentIncome(const FormSfield& s, const char* field) {
    return amountIf(num(s, "line121", "S4") != 0, num(s, field, "S4"));
}
// The pension-splitting election: the spouse's T1032 line when this return
// receives the split amount (T1 line 116), else this return's while it
// elects (T1032 line E); none otherwise.
std::optional<double> election(const FormSfield& s, const char* line) {
    if (num(s, "line116", "T1") != 0) return spouseNum(s, line, "T1032");
    if (num(s, "lineE", "T1032") != 0) return num(s, line, "T1032");
    return std::nullopt;
}

}  // namespace

// The taxpayer counts as married for the spouse schedules: married or common-law
// on the identification form, or a change of marital status in the year.
bool FormSfield::married() {
    return isTicked("married", "ID") || isTicked("common_law", "ID") || isTicked("marriageChange", "APPENDIX");
}

// Line 5900: Nunavut spouse schedule line.
std::string FormSfield::line5900() { return transferred(*this, "line5900", "NU"); }
// Line 5901: Saskatchewan spouse schedule line.
std::string FormSfield::line5901() { return transferred(*this, "line5901", "SK"); }
std::string FormSfield::line5902() { return transferred(*this, "line5902"); }
// Line 5903: Saskatchewan spouse schedule line.
std::string FormSfield::line5903() { return transferred(*this, "line5903", "SK"); }
// Line 5904: Yukon spouse schedule line.
std::string FormSfield::line5904() { return transferred(*this, "line5904", "YT"); }
std::string FormSfield::line5905() { return transferredOnAnyTest(*this, "line5905"); }
std::string FormSfield::line5907() { return transferred(*this, "line5907"); }
std::string FormSfield::line5909() { return transferredOnAnyTest(*this, "line5909"); }
// Line 5912: the schedule's line 5912; "1" when it is zero while the base line is not.
std::string FormSfield::line5912() {
    const SpouseSchedule* k = marriedSchedule(*this);
    const char* base = k ? transferBase(*this, *k) : nullptr;
    if (!base) return none();
    const std::string form = k->form();
    const double line = num(*this, "line5912", form);
    return num(*this, base, form) == 0 || line != 0 ? amount(line) : indicator(true, 1);
}

// Line 6054: both parts of line 6054 of the territory's credit form.
std::string FormSfield::line6054() {
    if (!province("NT") && !province("NU")) return none();
    const std::string form = currProvince + "479";
    return amount(num(*this, "line6054", form) + num(*this, "line6054_1", form));
}
std::string FormSfield::line6084() { return manitobaTuition(*this) ? formatF0(num(*this, "line6084", "T1005")) : none(); }
std::string FormSfield::line6087() { return amountIf(manitobaTuition(*this), num(*this, "line6087", "T1005")); }
std::string FormSfield::line6088() { return indicator(manitobaTuition(*this) && isTicked("line6088", "T1005"), 1); }
// Line 6089: a box of MB479 or ON479, for a taxpayer whose spouse is resident.
std::string FormSfield::line6089() {
    auto anyBox = [](const char* form) {
        return isTicked("line6089", form) || isTicked("line6089_1", form) || isTicked("line6089_2", form);
    };
    const bool box = (province("MB") && anyBox("MB479")) || (province("ON") && anyBox("ON479"));
    return indicator(!isTicked("spouseNonResident", "APPENDIX") && box, 1);
}
std::string FormSfield::line6093() { return inProvince("MB", num(*this, "line6093", "T1256-1")); }
std::string FormSfield::line6097() {
    if (province("MB")) return amount(num(*this, "line6097", "MB479"));
    return province("ON") ? ontarioHigherIncome(*this, "line6097") : none();
}
std::string FormSfield::line6112() { return manitobaOrOntario(*this, "line6112"); }
std::string FormSfield::line6113() { return indicator(province("ON") && isTicked("line6113", "ON479"), 1); }
std::string FormSfield::line6114() { return manitobaOrOntario(*this, "line6114"); }
// Line 6130: MB479 line 6130 times 100, while T1 line 145 holds an amount.
std::string FormSfield::line6130() {
    return amountIf(province("MB") && num(*this, "line145", "T1") != 0, num(*this, "line6130", "MB479") * 100);
}
std::string FormSfield::line6132() {
    return amountIf(province("MB") && num(*this, "line141", "T1") != 0, num(*this, "line6132", "T4164"));
}
std::string FormSfield::line6133() {
    return amountIf(province("MB") && num(*this, "line141", "T1") != 0, num(*this, "line6133", "T4164"));
}
std::string FormSfield::line6134() { return inProvince("MB", num(*this, "line6134", "MB479")); }
std::string FormSfield::line6169() { return inProvince("NB", num(*this, "line6169", "T1258")); }
std::string FormSfield::line6170() { return inProvince("NB", num(*this, "line6170", "T1258")); }
std::string FormSfield::line6171() { return inProvince("NB", num(*this, "line6171", "T1258")); }
std::string FormSfield::line6172() { return inProvince("NB", num(*this, "line6172", "T1258")); }
std::string FormSfield::line6174() { return inProvince("NL", num(*this, "line6174", "T1297")); }
std::string FormSfield::line6177() { return inProvince("NL", num(*this, "line6177", "T1272")); }
std::string FormSfield::line6178() { return inProvince("NL", num(*this, "line6178", "T1272")); }
std::string FormSfield::line6179() { return inProvince("NL", num(*this, "line6179", "T1272")); }
std::string FormSfield::line6180() { return inProvince("NL", num(*this, "line6180", "T1272")); }
std::string FormSfield::line6183() { return inProvince("NL", num(*this, "line6183", "T1297")); }
std::string FormSfield::line6184() { return inProvince("NL", num(*this, "line6184", "T1297")); }
std::string FormSfield::line6185() { return inProvince("NL", num(*this, "line6185", "T1297")); }
std::string FormSfield::line6248() {
    const bool claimed = province("NT") && num(*this, "line7", "NT479") != 0 && num(*this, "line6247", "NT479") != 0;
    return amountIf(claimed, num(*this, "line6248", "NT479"));
}
std::string FormSfield::line6269() { return province("ON") ? ontarioHigherIncome(*this, "line6269") : none(); }
// Line 6326: Ontario's yes ("1") or no ("2") answer.
std::string FormSfield::line6326() {
    if (!province("ON")) return none();
    if (isTicked("line6326_yes", "ON479")) return indicator(true, 1);
    return indicator(isTicked("line6326_no", "ON479"), 2);
}
// Line 6327: the text of ON479 line 6327, at most nine characters, after a yes on line 6326.
std::string FormSfield::line6327() {
    if (!province("ON") || !isTicked("line6326_yes", "ON479")) return none();
    return cutChars(getFieldValue("line6327", "ON479").stringValue(), 9);
}
std::string FormSfield::line6343() { return bcTraining(*this, "line6343"); }
std::string FormSfield::line6344() { return bcTraining(*this, "line6344"); }
std::string FormSfield::line6345() { return bcTraining(*this, "line6345"); }
std::string FormSfield::line6346() { return bcTraining(*this, "line6346"); }
std::string FormSfield::line6347() { return bcTrainingEmployer(*this, "line6347"); }
std::string FormSfield::line6348() { return bcTrainingEmployer(*this, "line6348"); }
std::string FormSfield::line6349() { return bcTrainingEmployer(*this, "line6349"); }
std::string FormSfield::line6378() { return indicator(province("NS") && isTicked("line6378", "NS428"), 1); }

// Line 6509: RC71's date as eight digits.
std::string FormSfield::line6509() {
    const std::string date = filingDate(num(*this, "line6509_year", "RC71"), num(*this, "line6509_month", "RC71"),
                                         num(*this, "line6509_day", "RC71"));
    return date.empty() ? none() : date;
}
std::string FormSfield::line6521() {
    return amountIf(anyNonZero(*this, "S3", {"line131", "line132"}), num(*this, "line6521", "T1212"));
}
// Lines 6782 to 6786: T691's amounts, or "1" where an amount is called for and missing.
std::string FormSfield::line6782() {
    const double l221 = num(*this, "line221", "T1"), l232 = num(*this, "line232", "T1");
    if (l221 == 0 && l232 == 0) return none();
    if (const double a = num(*this, "line6782", "T691"); a != 0) return amount(a);
    if (num(*this, "line2", "T691") != 0) return none();
    return indicator(l232 != num(*this, "line232_23", "APPENDIX") || l221 != 0, 1);
}
std::string FormSfield::line6783() {
    const double l126 = num(*this, "line126", "T1");
    if (l126 < 0 || (num(*this, "line160", "T1") != 0 && l126 == 0)) return indicator(true, 1);
    const double a = num(*this, "line6783", "T691");
    return num(*this, "line5", "T691") != 0 && a == 0 ? indicator(true, 1) : amount(a);
}
std::string FormSfield::line6784() {
    if (const double a = num(*this, "line6784", "T691"); a != 0) return amount(a);
    return indicator(num(*this, "line122", "T1") < 0 ||
                         (num(*this, "line5507", "APPENDIX") > 0 && num(*this, "line141", "T1") < 0),
                     1);
}
std::string FormSfield::line6786() {
    const double l221 = num(*this, "line221", "T1"), l224 = num(*this, "line224", "T1"), l232 = num(*this, "line232", "T1");
    if (l221 == 0 && l224 == 0 && l232 == 0) return none();
    if (const double a = num(*this, "line6786", "T691"); a != 0) return amount(a);
    return indicator(num(*this, "line12", "T691") != 0 || l232 != num(*this, "line232_23", "APPENDIX") || l221 != 0 ||
                         l224 != 0,
                     1);
}
std::string FormSfield::line6791() { return amountIf(num(*this, "line95", "T691") != 0, num(*this, "line6791", "T691")); }
std::string FormSfield::line6795() { return childCare(*this, "line6795"); }
std::string FormSfield::line6796() { return childCare(*this, "line6796"); }
std::string FormSfield::line6798() { return childCare(*this, "line6798"); }
std::string FormSfield::line6801() { return childCare(*this, "line6801"); }
// Lines 6802 to 6805: the pension-splitting election, of this return or the spouse's.
std::string FormSfield::line6802() {
    const auto e = election(*this, "line6802");
    return e ? amount(*e) : none();
}
std::string FormSfield::line6803() {
    const auto e = election(*this, "line6803");
    return e ? formatF0(*e) : none();
}
std::string FormSfield::line6804() {
    const auto e = election(*this, "line6804");
    return e ? amount(*e) : none();
}
std::string FormSfield::line6805() {
    const auto e = election(*this, "line6805");
    return e ? amount(*e) : none();
}
std::string FormSfield::line6808() {
    return amountIf(anyNonZero(*this, "T1", {"line141", "line143", "line232"}), num(*this, "line6808", "T936"));
}
std::string FormSfield::line6810() {
    return amountIf(anyNonZero(*this, "T1", {"line115", "line130", "line141", "line143", "line251"}),
                    num(*this, "line6810", "T936"));
}
std::string FormSfield::line6811() { return amountIf(num(*this, "line130", "T1") != 0, num(*this, "line6811", "T936")); }
std::string FormSfield::line6834() { return underEighteen(*this, "line6834"); }
std::string FormSfield::line6835() { return underEighteen(*this, "line6835"); }
std::string FormSfield::line6836() { return underEighteen(*this, "line6836"); }
std::string FormSfield::line6837() { return underEighteen(*this, "line6837"); }
std::string FormSfield::line6838() { return underEighteen(*this, "line6838"); }
std::string FormSfield::line6846() { return inProvince("MB", num(*this, "line6846", "T1256")); }
std::string FormSfield::line6847() { return inProvince("MB", num(*this, "line6847", "T1256")); }
std::string FormSfield::line6848() { return inProvince("MB", num(*this, "line6848", "T1256")); }
std::string FormSfield::line6849() { return inProvince("MB", num(*this, "line6849", "T1256")); }
std::string FormSfield::line6880() {
    const bool claimed = province("BC") && anyNonZero(*this, "T1231", {"line9", "line6882", "line6883", "line6884"});
    return amountIf(claimed, num(*this, "line6880", "T1231"));
}
std::string FormSfield::line6882() { return inProvince("BC", num(*this, "line6882", "T1231")); }
std::string FormSfield::line6883() { return inProvince("BC", num(*this, "line6883", "T1231")); }
std::string FormSfield::line6884() { return inProvince("BC", num(*this, "line6884", "T1231")); }
std::string FormSfield::line6885() { return inProvince("MB", num(*this, "line6885", "T1241")); }
std::string FormSfield::line8001() {
    return indicator(province("NT") && isTicked("spouseCreditZero", "APPENDIX") && num(*this, "line6248", "NT479") == 0, 7);
}

std::string FormSfield::line9900() { return amount(sum(*this, "business1_lineG", "T1139")); }
std::string FormSfield::line9901() { return amount(sum(*this, "business1_lineI", "T1139")); }
std::string FormSfield::line9902() { return childCare(*this, "line1_1"); }
std::string FormSfield::line9903() { return childCare(*this, "line9903"); }
std::string FormSfield::line9904() { return childCare(*this, "line3_1"); }
std::string FormSfield::line9905() { return indicator(isTicked("communalMember", "APPENDIX"), 7); }
std::string FormSfield::line9906() {
    return indicator(num(*this, "line11", "CPT20") != 0 || isTicked("foreign_property_yes", "T1") ||
                         num(*this, "line10", "CPT20") != 0,
                     7);
}
std::string FormSfield::line9908() { return amount(sum(*this, "box16", "T4RSP")); }
std::string FormSfield::line9909() { return investmentIncome(*this, "bank_interest"); }
std::string FormSfield::line9910() { return investmentIncome(*this, "bond_interest"); }
std::string FormSfield::line9911() { return investmentIncome(*this, "trust_interest"); }
std::string FormSfield::line9912() { return investmentIncome(*this, "mortgage_interest"); }
std::string FormSfield::line9914() { return indicator(province("MB") && isTicked("noMBAssistance", "APPENDIX"), 7); }
std::string FormSfield::line9915() { return indicator(isTicked("noIncome", "APPENDIX"), 7); }
std::string FormSfield::line9917() {
    const bool noPension = num(*this, "line301_line1", "WS") != 0 && num(*this, "line113", "T1") == 0;
    return indicator(noPension && isTicked("noOAS", "APPENDIX"), 7);
}
// Line 9918: the spouse had no income, for a taxpayer in a couple or whose status changed (line 5522).
std::string FormSfield::line9918() {
    if (!inCouple()) {
        const TextFn line5522 = methods().findText("line5522");
        if (!line5522 || doubleValue(line5522(*this)) == 0) return none();
    }
    if (isTicked("spouseNoIncome", "APPENDIX")) return indicator(true, 7);
    const FieldData* shown = findField("spouse_net_income", "ID");
    return indicator(shown && shown->dispValue == "0.00", 7);
}
std::string FormSfield::line9919() { return investmentIncome(*this, "joint_account"); }
std::string FormSfield::line9921() { return childCare(*this, "line6796_1"); }
std::string FormSfield::line9922() {
    return indicator(num(*this, "line207", "T1") != 0 && num(*this, "line206", "T1") == 0, 7);
}
std::string FormSfield::line9971() { return childCare(*this, "line9971"); }
std::string FormSfield::line9972() { return childCare(*this, "line9972"); }

void FormSfield::addUpperAccessors(MethodTable& t) {
    using Self = FormSfield;
    QM_BOOL(married)
    QM_TEXT(line5900)
    QM_TEXT(line5901)
    QM_TEXT(line5902)
    QM_TEXT(line5903)
    QM_TEXT(line5904)
    QM_TEXT(line5905)
    QM_TEXT(line5907)
    QM_TEXT(line5909)
    QM_TEXT(line5912)
    QM_TEXT(line6054)
    QM_TEXT(line6084)
    QM_TEXT(line6087)
    QM_TEXT(line6088)
    QM_TEXT(line6089)
    QM_TEXT(line6093)
    QM_TEXT(line6097)
    QM_TEXT(line6112)
    QM_TEXT(line6113)
    QM_TEXT(line6114)
    QM_TEXT(line6130)
    QM_TEXT(line6132)
    QM_TEXT(line6133)
    QM_TEXT(line6134)
    QM_TEXT(line6169)
    QM_TEXT(line6170)
    QM_TEXT(line6171)
    QM_TEXT(line6172)
    QM_TEXT(line6174)
    QM_TEXT(line6177)
    QM_TEXT(line6178)
    QM_TEXT(line6179)
    QM_TEXT(line6180)
    QM_TEXT(line6183)
    QM_TEXT(line6184)
    QM_TEXT(line6185)
    QM_TEXT(line6248)
    QM_TEXT(line6269)
    QM_TEXT(line6326)
    QM_TEXT(line6327)
    QM_TEXT(line6343)
    QM_TEXT(line6344)
    QM_TEXT(line6345)
    QM_TEXT(line6346)
    QM_TEXT(line6347)
    QM_TEXT(line6348)
    QM_TEXT(line6349)
    QM_TEXT(line6378)
    QM_TEXT(line6509)
    QM_TEXT(line6521)
    QM_TEXT(line6782)
    QM_TEXT(line6783)
    QM_TEXT(line6784)
    QM_TEXT(line6786)
    QM_TEXT(line6791)
    QM_TEXT(line6795)
    QM_TEXT(line6796)
    QM_TEXT(line6798)
    QM_TEXT(line6801)
    QM_TEXT(line6802)
    QM_TEXT(line6803)
    QM_TEXT(line6804)
    QM_TEXT(line6805)
    QM_TEXT(line6808)
    QM_TEXT(line6810)
    QM_TEXT(line6811)
    QM_TEXT(line6834)
    QM_TEXT(line6835)
    QM_TEXT(line6836)
    QM_TEXT(line6837)
    QM_TEXT(line6838)
    QM_TEXT(line6846)
    QM_TEXT(line6847)
    QM_TEXT(line6848)
    QM_TEXT(line6849)
    QM_TEXT(line6880)
    QM_TEXT(line6882)
    QM_TEXT(line6883)
    QM_TEXT(line6884)
    QM_TEXT(line6885)
    QM_TEXT(line8001)
    QM_TEXT(line9900)
    QM_TEXT(line9901)
    QM_TEXT(line9902)
    QM_TEXT(line9903)
    QM_TEXT(line9904)
    QM_TEXT(line9905)
    QM_TEXT(line9906)
    QM_TEXT(line9908)
    QM_TEXT(line9909)
    QM_TEXT(line9910)
    QM_TEXT(line9911)
    QM_TEXT(line9912)
    QM_TEXT(line9914)
    QM_TEXT(line9915)
    QM_TEXT(line9917)
    QM_TEXT(line9918)
    QM_TEXT(line9919)
    QM_TEXT(line9921)
    QM_TEXT(line9922)
    QM_TEXT(line9971)
    QM_TEXT(line9972)
}

}  // namespace qm
