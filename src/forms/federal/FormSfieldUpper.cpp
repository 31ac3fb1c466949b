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

// ---- Reads and answers

double FormSfield::spouseAmountOf(std::string_view form, std::string_view field) const {
    return getRoundValue(field, form, "0", format("%i", getSpouse()).c_str());
}
bool FormSfield::anyNotZero(std::string_view form, std::initializer_list<const char*> fields) const {
    for (const char* f : fields)
        if (amountOf(form, f) != 0) return true;
    return false;
}
std::string FormSfield::amountIf(bool holds, double x) { return holds ? amount(x) : notFiled(); }
std::string FormSfield::indicator(bool holds, double constant) { return holds ? whole(constant) : notFiled(); }

// ---- Spouse schedules

// The provincial spouse schedule of each province, with its test line (the
// amount transferred from the spouse) and its base line.
struct FormSfield::SpouseSchedule {
    const char* province;
    const char* test;
    const char* base;
    std::string form() const { return std::string(province) + "(S2)"; }
};

const FormSfield::SpouseSchedule* FormSfield::marriedSchedule() {
    static constexpr SpouseSchedule kSchedules[] = {
        {"AB", "line9", "line5"}, {"BC", "line9", "line5"}, {"MB", "line9", "line5"},   {"NB", "line9", "line5"},
        {"NL", "line9", "line5"}, {"NS", "line9", "line5"}, {"NT", "line9", "line5"},   {"NU", "line10", "line6"},
        {"ON", "line9", "line5"}, {"PE", "line9", "line5"}, {"SK", "line11", "line7"}, {"YT", "line10", "line6"},
    };
    if (!married()) return nullptr;
    for (const SpouseSchedule& k : kSchedules)
        if (resident(k.province)) return &k;
    return nullptr;  // Quebec has none
}

// For the codes 5905, 5909 and 5912: the base line that goes with the first
// test that holds, or none. The schedule's own test line comes first; then
// every schedule but the Yukon's is tried on line 9 with base line 5 (the
// Saskatchewan schedule has no line 5, the Nunavut one no line 9: they read 0).
const char* FormSfield::transferBase(const SpouseSchedule& k) const {
    const std::string form = k.form();
    if (amountOf(form, k.test) != 0) return k.base;
    if (!resident("YT") && amountOf(form, "line9") != 0) return "line5";
    return nullptr;
}

// A line of the schedule when its test line is not 0; `onlyIn`, when given,
// limits the code to the schedule of that province.
std::string FormSfield::transferred(const char* line, const char* onlyIn) {
    const SpouseSchedule* k = marriedSchedule();
    if (!k || (onlyIn && !resident(onlyIn))) return notFiled();
    return amountIf(amountOf(k->form(), k->test) != 0, amountOf(k->form(), line));
}

std::string FormSfield::transferredOnAnyTest(const char* line) {
    const SpouseSchedule* k = marriedSchedule();
    return k && transferBase(*k) ? amount(amountOf(k->form(), line)) : notFiled();
}

// ---- Gates that several codes share

// Ontario's amounts are not filed by the partner with the smaller net income.
std::string FormSfield::ontarioHigherIncome(const char* field) const {
    if (inCouple() && amountOf("T1", "line236") < amountOf("ID", "spouse_net_income")) return notFiled();
    return amount(amountOf("ON428", field));
}
// Manitoba's MB479 line, or Ontario's ON479 line while ON479 line 6116 holds an amount.
std::string FormSfield::manitobaOrOntario(const char* field) const {
    if (resident("MB")) return amount(amountOf("MB479", field));
    if (resident("ON")) return amountIf(amountOf("ON479", "line6116") != 0, amountOf("ON479", field));
    return notFiled();
}
// Manitoba's T1005 lines count while its line 15 holds an amount.
bool FormSfield::manitobaTuition() const { return resident("MB") && amountOf("T1005", "line15") != 0; }
// British Columbia's T1014 and T1014-1 lines, while their key line holds an amount.
std::string FormSfield::bcTraining(const char* field) const {
    return amountIf(resident("BC") && amountOf("T1014", "line18") != 0, amountOf("T1014", field));
}
std::string FormSfield::bcTrainingEmployer(const char* field) const {
    return amountIf(resident("BC") && amountOf("T1014-1", "line4") != 0, amountOf("T1014-1", field));
}
// T778's lines, while T1 line 214 claims child care expenses.
std::string FormSfield::childCare(const char* field) const {
    return amountIf(amountOf("T1", "line214") != 0, amountOf("T778", field));
}
// T1206's lines, for a taxpayer under 18 at the end of the year.
std::string FormSfield::underEighteen(const char* field) const {
    return amountIf(amountOf("ID", "DOB_year") > currTaxYear - 18, amountOf("T1206", field));
}
// Schedule 4's detail lines, while its line 121 holds an amount.
std::string FormSfield::investmentIncome(const char* field) const {
    return amountIf(amountOf("S4", "line121") != 0, amountOf("S4", field));
}
// The spouse's T1032 line when this return receives the split amount (T1 line
// 116), else this return's while it elects (T1032 line E); none otherwise.
std::optional<double> FormSfield::election(const char* line) const {
    if (amountOf("T1", "line116") != 0) return spouseAmountOf("T1032", line);
    if (amountOf("T1032", "lineE") != 0) return amountOf("T1032", line);
    return std::nullopt;
}

// ---- Rule accessors, codes 5900 to 9972

// The taxpayer counts as married for the spouse schedules: married or common-law
// on the identification form, or a change of marital status in the year.
bool FormSfield::married() { return inCouple() || tickedOn("APPENDIX", "marriageChange"); }

// Line 5900: Nunavut spouse schedule line.
std::string FormSfield::line5900() { return transferred("line5900", "NU"); }
// Line 5901: Saskatchewan spouse schedule line.
std::string FormSfield::line5901() { return transferred("line5901", "SK"); }
std::string FormSfield::line5902() { return transferred("line5902"); }
// Line 5903: Saskatchewan spouse schedule line.
std::string FormSfield::line5903() { return transferred("line5903", "SK"); }
// Line 5904: Yukon spouse schedule line.
std::string FormSfield::line5904() { return transferred("line5904", "YT"); }
std::string FormSfield::line5905() { return transferredOnAnyTest("line5905"); }
std::string FormSfield::line5907() { return transferred("line5907"); }
std::string FormSfield::line5909() { return transferredOnAnyTest("line5909"); }
// Line 5912: the schedule's line 5912; "1" when it is zero while the base line is not.
std::string FormSfield::line5912() {
    const SpouseSchedule* k = marriedSchedule();
    const char* base = k ? transferBase(*k) : nullptr;
    if (!base) return notFiled();
    const std::string form = k->form();
    const double line = amountOf(form, "line5912");
    return amountOf(form, base) == 0 || line != 0 ? amount(line) : whole(1);
}

// Line 6054: both parts of line 6054 of the territory's credit form.
std::string FormSfield::line6054() {
    if (!resident("NT") && !resident("NU")) return notFiled();
    const std::string form = currProvince + "479";
    return amount(amountOf(form, "line6054") + amountOf(form, "line6054_1"));
}
std::string FormSfield::line6084() { return manitobaTuition() ? whole(amountOf("T1005", "line6084")) : notFiled(); }
std::string FormSfield::line6087() { return amountIf(manitobaTuition(), amountOf("T1005", "line6087")); }
std::string FormSfield::line6088() { return indicator(manitobaTuition() && tickedOn("T1005", "line6088"), 1); }
// Line 6089: a box of MB479 or ON479, for a taxpayer whose spouse is resident.
std::string FormSfield::line6089() {
    auto anyBox = [](const char* form) {
        return tickedOn(form, "line6089") || tickedOn(form, "line6089_1") || tickedOn(form, "line6089_2");
    };
    const bool box = (resident("MB") && anyBox("MB479")) || (resident("ON") && anyBox("ON479"));
    return indicator(!tickedOn("APPENDIX", "spouseNonResident") && box, 1);
}
std::string FormSfield::line6093() { return provinceAmount("MB", amountOf("T1256-1", "line6093")); }
std::string FormSfield::line6097() {
    if (resident("MB")) return amount(amountOf("MB479", "line6097"));
    return resident("ON") ? ontarioHigherIncome("line6097") : notFiled();
}
std::string FormSfield::line6112() { return manitobaOrOntario("line6112"); }
std::string FormSfield::line6113() { return indicator(resident("ON") && tickedOn("ON479", "line6113"), 1); }
std::string FormSfield::line6114() { return manitobaOrOntario("line6114"); }
// Line 6130: MB479 line 6130 times 100, while T1 line 145 holds an amount.
std::string FormSfield::line6130() {
    return amountIf(resident("MB") && amountOf("T1", "line145") != 0, amountOf("MB479", "line6130") * 100);
}
std::string FormSfield::line6132() {
    return amountIf(resident("MB") && amountOf("T1", "line141") != 0, amountOf("T4164", "line6132"));
}
std::string FormSfield::line6133() {
    return amountIf(resident("MB") && amountOf("T1", "line141") != 0, amountOf("T4164", "line6133"));
}
std::string FormSfield::line6134() { return provinceAmount("MB", amountOf("MB479", "line6134")); }
std::string FormSfield::line6169() { return provinceAmount("NB", amountOf("T1258", "line6169")); }
std::string FormSfield::line6170() { return provinceAmount("NB", amountOf("T1258", "line6170")); }
std::string FormSfield::line6171() { return provinceAmount("NB", amountOf("T1258", "line6171")); }
std::string FormSfield::line6172() { return provinceAmount("NB", amountOf("T1258", "line6172")); }
std::string FormSfield::line6174() { return provinceAmount("NL", amountOf("T1297", "line6174")); }
std::string FormSfield::line6177() { return provinceAmount("NL", amountOf("T1272", "line6177")); }
std::string FormSfield::line6178() { return provinceAmount("NL", amountOf("T1272", "line6178")); }
std::string FormSfield::line6179() { return provinceAmount("NL", amountOf("T1272", "line6179")); }
std::string FormSfield::line6180() { return provinceAmount("NL", amountOf("T1272", "line6180")); }
std::string FormSfield::line6183() { return provinceAmount("NL", amountOf("T1297", "line6183")); }
std::string FormSfield::line6184() { return provinceAmount("NL", amountOf("T1297", "line6184")); }
std::string FormSfield::line6185() { return provinceAmount("NL", amountOf("T1297", "line6185")); }
std::string FormSfield::line6248() {
    const bool claimed = resident("NT") && amountOf("NT479", "line7") != 0 && amountOf("NT479", "line6247") != 0;
    return amountIf(claimed, amountOf("NT479", "line6248"));
}
std::string FormSfield::line6269() { return resident("ON") ? ontarioHigherIncome("line6269") : notFiled(); }
// Line 6326: Ontario's yes ("1") or no ("2") answer.
std::string FormSfield::line6326() {
    if (!resident("ON")) return notFiled();
    if (tickedOn("ON479", "line6326_yes")) return whole(1);
    return indicator(tickedOn("ON479", "line6326_no"), 2);
}
// Line 6327: the text of ON479 line 6327, at most nine characters, after a yes on line 6326.
std::string FormSfield::line6327() {
    if (!resident("ON") || !tickedOn("ON479", "line6326_yes")) return notFiled();
    return cutChars(getFieldValue("line6327", "ON479").stringValue(), 9);
}
std::string FormSfield::line6343() { return bcTraining("line6343"); }
std::string FormSfield::line6344() { return bcTraining("line6344"); }
std::string FormSfield::line6345() { return bcTraining("line6345"); }
std::string FormSfield::line6346() { return bcTraining("line6346"); }
std::string FormSfield::line6347() { return bcTrainingEmployer("line6347"); }
std::string FormSfield::line6348() { return bcTrainingEmployer("line6348"); }
std::string FormSfield::line6349() { return bcTrainingEmployer("line6349"); }
std::string FormSfield::line6378() { return indicator(resident("NS") && tickedOn("NS428", "line6378"), 1); }

// Line 6509: RC71's date as eight digits.
std::string FormSfield::line6509() {
    const std::string date = filingDate(amountOf("RC71", "line6509_year"), amountOf("RC71", "line6509_month"),
                                         amountOf("RC71", "line6509_day"));
    return date.empty() ? notFiled() : date;
}
std::string FormSfield::line6521() {
    return amountIf(anyNotZero("S3", {"line131", "line132"}), amountOf("T1212", "line6521"));
}
// Lines 6782 to 6786: T691's amounts, or "1" where an amount is called for and missing.
std::string FormSfield::line6782() {
    const double l221 = amountOf("T1", "line221"), l232 = amountOf("T1", "line232");
    if (l221 == 0 && l232 == 0) return notFiled();
    if (const double a = amountOf("T691", "line6782"); a != 0) return amount(a);
    if (amountOf("T691", "line2") != 0) return notFiled();
    return indicator(l232 != amountOf("APPENDIX", "line232_23") || l221 != 0, 1);
}
std::string FormSfield::line6783() {
    const double l126 = amountOf("T1", "line126");
    if (l126 < 0 || (amountOf("T1", "line160") != 0 && l126 == 0)) return whole(1);
    const double a = amountOf("T691", "line6783");
    return amountOf("T691", "line5") != 0 && a == 0 ? whole(1) : amount(a);
}
std::string FormSfield::line6784() {
    if (const double a = amountOf("T691", "line6784"); a != 0) return amount(a);
    return indicator(amountOf("T1", "line122") < 0 ||
                         (amountOf("APPENDIX", "line5507") > 0 && amountOf("T1", "line141") < 0),
                     1);
}
std::string FormSfield::line6786() {
    const double l221 = amountOf("T1", "line221"), l224 = amountOf("T1", "line224"), l232 = amountOf("T1", "line232");
    if (l221 == 0 && l224 == 0 && l232 == 0) return notFiled();
    if (const double a = amountOf("T691", "line6786"); a != 0) return amount(a);
    return indicator(amountOf("T691", "line12") != 0 || l232 != amountOf("APPENDIX", "line232_23") || l221 != 0 ||
                         l224 != 0,
                     1);
}
std::string FormSfield::line6791() { return amountIf(amountOf("T691", "line95") != 0, amountOf("T691", "line6791")); }
std::string FormSfield::line6795() { return childCare("line6795"); }
std::string FormSfield::line6796() { return childCare("line6796"); }
std::string FormSfield::line6798() { return childCare("line6798"); }
std::string FormSfield::line6801() { return childCare("line6801"); }
// Lines 6802 to 6805: the pension-splitting election, of this return or the spouse's.
std::string FormSfield::line6802() {
    const auto e = election("line6802");
    return e ? amount(*e) : notFiled();
}
std::string FormSfield::line6803() {
    const auto e = election("line6803");
    return e ? whole(*e) : notFiled();
}
std::string FormSfield::line6804() {
    const auto e = election("line6804");
    return e ? amount(*e) : notFiled();
}
std::string FormSfield::line6805() {
    const auto e = election("line6805");
    return e ? amount(*e) : notFiled();
}
std::string FormSfield::line6808() {
    return amountIf(anyNotZero("T1", {"line141", "line143", "line232"}), amountOf("T936", "line6808"));
}
std::string FormSfield::line6810() {
    return amountIf(anyNotZero("T1", {"line115", "line130", "line141", "line143", "line251"}),
                    amountOf("T936", "line6810"));
}
std::string FormSfield::line6811() { return amountIf(amountOf("T1", "line130") != 0, amountOf("T936", "line6811")); }
std::string FormSfield::line6834() { return underEighteen("line6834"); }
std::string FormSfield::line6835() { return underEighteen("line6835"); }
std::string FormSfield::line6836() { return underEighteen("line6836"); }
std::string FormSfield::line6837() { return underEighteen("line6837"); }
std::string FormSfield::line6838() { return underEighteen("line6838"); }
std::string FormSfield::line6846() { return provinceAmount("MB", amountOf("T1256", "line6846")); }
std::string FormSfield::line6847() { return provinceAmount("MB", amountOf("T1256", "line6847")); }
std::string FormSfield::line6848() { return provinceAmount("MB", amountOf("T1256", "line6848")); }
std::string FormSfield::line6849() { return provinceAmount("MB", amountOf("T1256", "line6849")); }
std::string FormSfield::line6880() {
    const bool claimed = resident("BC") && anyNotZero("T1231", {"line9", "line6882", "line6883", "line6884"});
    return amountIf(claimed, amountOf("T1231", "line6880"));
}
std::string FormSfield::line6882() { return provinceAmount("BC", amountOf("T1231", "line6882")); }
std::string FormSfield::line6883() { return provinceAmount("BC", amountOf("T1231", "line6883")); }
std::string FormSfield::line6884() { return provinceAmount("BC", amountOf("T1231", "line6884")); }
std::string FormSfield::line6885() { return provinceAmount("MB", amountOf("T1241", "line6885")); }
std::string FormSfield::line8001() {
    return indicator(resident("NT") && tickedOn("APPENDIX", "spouseCreditZero") && amountOf("NT479", "line6248") == 0, 7);
}

std::string FormSfield::line9900() { return amount(sumOf("T1139", "business1_lineG")); }
std::string FormSfield::line9901() { return amount(sumOf("T1139", "business1_lineI")); }
std::string FormSfield::line9902() { return childCare("line1_1"); }
std::string FormSfield::line9903() { return childCare("line9903"); }
std::string FormSfield::line9904() { return childCare("line3_1"); }
std::string FormSfield::line9905() { return indicator(tickedOn("APPENDIX", "communalMember"), 7); }
std::string FormSfield::line9906() {
    return indicator(amountOf("CPT20", "line11") != 0 || tickedOn("T1", "foreign_property_yes") ||
                         amountOf("CPT20", "line10") != 0,
                     7);
}
std::string FormSfield::line9908() { return amount(sumOf("T4RSP", "box16")); }
std::string FormSfield::line9909() { return investmentIncome("bank_interest"); }
std::string FormSfield::line9910() { return investmentIncome("bond_interest"); }
std::string FormSfield::line9911() { return investmentIncome("trust_interest"); }
std::string FormSfield::line9912() { return investmentIncome("mortgage_interest"); }
std::string FormSfield::line9914() { return indicator(resident("MB") && tickedOn("APPENDIX", "noMBAssistance"), 7); }
std::string FormSfield::line9915() { return indicator(tickedOn("APPENDIX", "noIncome"), 7); }
std::string FormSfield::line9917() {
    const bool noPension = amountOf("WS", "line301_line1") != 0 && amountOf("T1", "line113") == 0;
    return indicator(noPension && tickedOn("APPENDIX", "noOAS"), 7);
}
// Line 9918: the spouse had no income, for a taxpayer in a couple or whose status changed (line 5522).
std::string FormSfield::line9918() {
    if (!inCouple() && doubleValue(line5522()) == 0) return notFiled();
    if (tickedOn("APPENDIX", "spouseNoIncome")) return whole(7);
    const FieldData* shown = findField("spouse_net_income", "ID");
    return indicator(shown && shown->dispValue() == "0.00", 7);
}
std::string FormSfield::line9919() { return investmentIncome("joint_account"); }
std::string FormSfield::line9921() { return childCare("line6796_1"); }
std::string FormSfield::line9922() {
    return indicator(amountOf("T1", "line207") != 0 && amountOf("T1", "line206") == 0, 7);
}
std::string FormSfield::line9971() { return childCare("line9971"); }
std::string FormSfield::line9972() { return childCare("line9972"); }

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
