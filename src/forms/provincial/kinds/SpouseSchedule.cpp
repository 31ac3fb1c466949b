/*
 * Works out how much a spouse can pass on through a province's S2 form. The transfer lines add up
 * to a sum, the spouse's taxable income beyond the spouse's own credits comes off it, and what is
 * left becomes the result line. Field creation, source links and calculation methods name the same
 * lines separately, so a line added in one place needs its partner in the others. The two line
 * lists serve both the links and the sums. Typed amounts take a separate path through
 * form_validate, which reports the first failed check.
 */
#include "forms/provincial/kinds/SpouseSchedule.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/TaxForm428.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

std::string capMessage(const char* line, double cap) {
    return std::string("Line ") + line + " can't be more than $" + formatNumber(cap, 0) + ".";
}

}  // namespace

std::vector<std::string> FormProvincialS2::spouseCreditLines(const TaxFormFigures& f) {
    std::vector<std::string> lines = {"line5804", "line5824", "line5828", "line5832"};
    for (const char* own : {"line5833", "line5834", "line5835", "line5838"})
        if (Form428::hasOwnCredit(f, own)) lines.emplace_back(own);
    lines.emplace_back("line5856");
    return lines;
}

// The result the tax form reads exists from start-up; the rest at set-up.
void FormProvincialS2::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    const SpouseFigures& s = figures.spouse;
    // These four fields are the ones add_internal_fields skips under the same flag, so a change to
    // either set must be matched in the other, or a field is made twice or not at all.
    if (s.transfersAtStartUp) {
        for (const char* line : {"line5902", "line5907"})
            new_field(line, fieldTypeMoney, subTypeNone, s.codeLineDecimals, nullptr, false, true);
        new_field(s.sumLine, fieldTypeMoney);
        new_field("line5912_1", fieldTypeMoney);
    }
    new_field(s.resultLine, fieldTypeMoney);
}

void FormProvincialS2::add_internal_fields() {
    pageNum = 1;
    const SpouseFigures& s = figures.spouse;
    const int d = s.codeLineDecimals;
    auto amount = [this](const char* name, int decimals, bool spouse) {
        new_field(name, fieldTypeMoney, subTypeNone, decimals, nullptr, false, spouse);
    };
    const bool early = s.transfersAtStartUp;  // some fields made already
    for (const SpouseFigures::Transfer& own : s.ownTransfers)
        if (own.line) amount(own.line, d, own.spouseField);
    if (!early) amount("line5902", d, true);
    amount("line5905", d, false);
    if (!early) amount("line5907", d, true);
    amount("line5909", d, true);
    if (!early) amount(s.sumLine, -1, false);
    amount(s.incomeLine, -1, true);
    amount(s.creditsLine, -1, true);
    amount("line5912", d, false);
    if (!early) amount("line5912_1", -1, false);
}

void FormProvincialS2::declareEarlyLinks(FormBase& type, const ProvinceFigures& p) {
    if (!p.spouse.transfersAtStartUp) return;
    const std::string tax = std::string(p.code) + "428 ";
    links(type, "line5902", {tax + "line5808"});
    links(type, "line5907", {tax + "line5844"});
}

// The spouse fields read the spouse's return; the others the own return.
void FormProvincialS2::declareLinks(FormBase& type, const ProvinceFigures& p) {
    FormBase& t = type;
    // A source is written as form, blank, line, so the prefixes end in a blank: code XX and
    // line5808 give "XX428 line5808".
    const std::string code = p.code, tax = code + "428 ", tuition = code + "(S11) ";
    const TaxFormFigures& f = p.taxForm;
    const SpouseFigures& s = p.spouse;
    for (const SpouseFigures::Transfer& own : s.ownTransfers)
        if (own.line) links(t, own.line, {(own.form ? std::string(own.form) + " " : tax) + own.source});
    if (!s.transfersAtStartUp) {
        links(t, "line5902", {tax + "line5808"});
        links(t, "line5907", {tax + "line5844"});
    }
    links(t, "line5905", {"S2 line355"});
    // The mark is a source as well as the amount, since line5909_cal turns the amount to 0 when it
    // is set.
    links(t, "line5909", {tuition + "line5920_1", tuition + "line5920"});
    for (const std::string& line : transferLines(s)) t.add_field_src(s.sumLine, line);
    links(t, s.incomeLine, {tax + f.incomeLine()});
    for (const std::string& line : spouseCreditLines(f)) links(t, s.creditsLine, {tax + line});
    links(t, s.creditsLine, {"RC269 line5120"});
    links(t, "line5912", {s.incomeLine, s.creditsLine});
    links(t, "line5912_1", {"line5912"});
    // The tax form is read at line5880_noSpouse and not at line5880: line5880 includes line5864,
    // which takes this result, so reading it would close a circle.
    links(t, s.resultLine, {s.sumLine, "line5912_1", tax + "line5880_noSpouse", tax + f.splitTaxLine});
}

std::vector<std::string> FormProvincialS2::transferLines(const SpouseFigures& s) {
    std::vector<std::string> lines;
    for (const SpouseFigures::Transfer& own : s.ownTransfers)
        if (own.line) lines.emplace_back(own.line);
    for (const char* line : {"line5902", "line5905", "line5907", "line5909"}) lines.emplace_back(line);
    return lines;
}

QM_METHODS_BEGIN(FormProvincialS2, FormData)
    QM_CAL(line5902_cal)
    QM_CAL(line5905_cal)
    QM_CAL(line5907_cal)
    QM_CAL(line5909_cal)
    QM_CAL(line5912_cal)
    QM_CAL(line5912_1_cal)
QM_METHODS_END

// The working lines, under the province's numbers, and its own transfer lines.
const MethodTable& FormProvincialS2::methodsOf(const char* code) {
    return provinceMethods("(S2)", code, methodTable(), [](MethodTable& t, const ProvinceFigures& p) {
        const SpouseFigures& s = p.spouse;
        auto add = [&](const std::string& line, CalcFn fn) { t.addCalc(line + "_cal", fn); };
        // One method serves each own transfer line; it tells them apart by the field being
        // calculated.
        for (const SpouseFigures::Transfer& own : s.ownTransfers)
            if (own.line) add(own.line, [](FormData& c) { static_cast<FormProvincialS2&>(c).ownTransfer_cal(); });
        add(s.sumLine, [](FormData& c) { static_cast<FormProvincialS2&>(c).sumLine_cal(); });
        add(s.incomeLine, [](FormData& c) { static_cast<FormProvincialS2&>(c).incomeLine_cal(); });
        add(s.creditsLine, [](FormData& c) { static_cast<FormProvincialS2&>(c).creditsLine_cal(); });
        add(s.resultLine, [](FormData& c) { static_cast<FormProvincialS2&>(c).resultLine_cal(); });
    });
}

// The province's own transfer lines: the spouse's tax-form line of the same amount, or
// the line of another form the province names.
void FormProvincialS2::ownTransfer_cal() {
    // Only the entry whose line matches the field in calculation sets a result, so this must run
    // with currCalculationField pointing at a transfer field.
    for (const SpouseFigures::Transfer& own : figures.spouse.ownTransfers)
        if (own.line && currCalculationField->fieldName == own.line)
            setResult(val(own.source, own.form ? std::string(own.form) : province + "428"));
}

// Line 5902: the spouse's age amount.
void FormProvincialS2::line5902_cal() { setResult(val("line5808", province + "428")); }
// Line 5905: the pension income amount transferred, within the province's cap if it has one.
void FormProvincialS2::line5905_cal() {
    // A cap of 0 stands for no cap; without the test, min would bring a positive amount down to 0.
    const double cap = figures.taxForm.pensionCap;
    setResult(cap != 0 ? std::min(val("line355", "S2"), cap) : val("line355", "S2"));
}
// Line 5907: the spouse's disability amount.
void FormProvincialS2::line5907_cal() { setResult(val("line5844", province + "428")); }
// Line 5909: the tuition amount the spouse transfers, none when the spouse's mark is set.
void FormProvincialS2::line5909_cal() {
    const std::string tuition = province + "(S11)";
    if (ticked("line5920_1", tuition)) setResult0(0); else setResult(val("line5920", tuition));
}
// The sum of the amounts the spouse may transfer.
void FormProvincialS2::sumLine_cal() {
    double total = 0;
    for (const std::string& line : transferLines(figures.spouse)) total += val(line);
    setResult(total);
}
// The spouse's taxable income.
void FormProvincialS2::incomeLine_cal() { setResult(val(figures.taxForm.incomeLine(), province + "428")); }
// The spouse's own basic credit amounts.
void FormProvincialS2::creditsLine_cal() {
    double total = val("line5120", "RC269");
    for (const std::string& line : spouseCreditLines(figures.taxForm)) total += val(line, province + "428");
    setResult(total);
}
void FormProvincialS2::line5912_cal() {
    const SpouseFigures& s = figures.spouse;
    // Income of 15,000 against credits of 11,000 leaves 4,000 to come off the transfer; income of
    // 9,000 leaves 0, so unused credits never raise the transfer.
    setResult(pos(val(s.incomeLine) - val(s.creditsLine)));
}
void FormProvincialS2::line5912_1_cal() { setResult(val("line5912")); }

// The amount transferred (line 9). With two returns it stands only when the own
// tax exceeds the own credits at the lowest rate.
void FormProvincialS2::resultLine_cal() {
    double amount = pos(val(figures.spouse.sumLine) - val("line5912_1"));
    if (taxpayerNumber == 2) {
        const TaxFormFigures& f = figures.taxForm;
        const std::string tax = province + "428";
        // The comparison is strict: at a lowest rate of 5%, credits of 12,000 are worth 600, so a
        // tax of 600 drops the amount to 0 and a tax of 601 keeps it.
        if (!(val(f.splitTaxLine, tax) > val("line5880_noSpouse", tax) * lowestRate(f))) amount = 0;
    }
    setResult(amount);
}

// A filled value in one of three fields is enough, and a field that can't be found counts as
// blank. Failure shows a message box, so callers run this last, after their own checks.
bool FormProvincialS2::married() {
    const int me = taxpayerIndex();
    auto filled = [me](const char* field, const char* form) {
        FieldData* f = findField(field, form, 0, me);
        return f && !f->value.empty();
    };
    if (filled("married", "ID") || filled("common_law", "ID") || filled("marriageChange", "APPENDIX")) return true;
    setMsgBox("You must be married or living common-law to claim the credit (form ID).\n"
              "If your marital status changed in this tax year, designate it in form APPENDIX.");
    return false;
}

// A typed spouse amount: the spouse's age, the year's cap, then the marital status.
bool FormProvincialS2::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    const TaxFormFigures& tax = figures.taxForm;
    const double amount = doubleValue(validValue);
    const double year = spouseBirthYear();
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    if (name == "line5902") return seniorAmount(amount, figures.worksheet.ageAmount, capMessage("5902", figures.worksheet.ageAmount));
    if (name == "line5905" && figures.spouse.pensionValidated) {
        if (amount > tax.pensionCap) return refuse(capMessage("5905", tax.pensionCap));
        return married();
    }
    if (name == "line5907") {
        if (year == 0) return refuse("Date of birth for your spouse in form ID has not been entered.");
        // With currTaxYear 2000, a birth year of 1982 or later is held to disabilityCap and 1981
        // to disabilityBase.
        const double cap = year >= currTaxYear - 18 ? tax.disabilityCap : tax.disabilityBase;
        if (amount > cap) return refuse(capMessage("5907", cap));
        return married();
    }
    if (name == "line5909") {
        const double transfer = figures.tuition.transferLimit;
        if (amount > transfer) return refuse(capMessage("5909", transfer));
        return married();
    }
    if (name == figures.spouse.incomeLine || name == figures.spouse.creditsLine) return married();
    return true;
}

// Returns 0 when the field is missing, and the callers treat 0 as a date not entered; they must
// test for it before comparing years, because 0 would pass as an old spouse.
double FormProvincialS2::spouseBirthYear() {
    FieldData* born = findField("spouse_DOB_year", "ID", 0, taxpayerIndex());
    return born ? born->numValue : 0;
}

// An amount of a spouse 65 or older: the birth year, the cap, then the marital status.
bool FormProvincialS2::seniorAmount(double amount, double cap, const std::string& capText) {
    const double year = spouseBirthYear();
    // The first failed check sets the message and the later ones are skipped. With currTaxYear
    // 2000, a spouse born in 1935 passes the age test and one born in 1936 does not.
    std::string message;
    if (year == 0)
        message = "Date of birth for your spouse in form ID has not been entered.";
    else if (year > currTaxYear - 65)
        message = "Your spouse must be 65 or older to claim the credit. (Form ID)";
    else if (amount > cap)
        message = capText;
    if (message.empty()) return married();
    setMsgBox(message);
    return false;
}

// Gives 0 for a result other than zero and -1 for a zero one. The field is used without a null
// test because add_fields makes it whatever the province's figures say.
int FormProvincialS2::printNum() { return field(figures.spouse.resultLine)->numValue != 0 ? 0 : -1; }

}  // namespace qm
