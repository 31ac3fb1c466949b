#include "forms/provincial/SpouseSchedule.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/provincial/TaxForm428.h"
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
    // Named line9, or line10 where the province has an extra line.
    new_field(figures.spouse.line(9), fieldTypeMoney);
}

void FormProvincialS2::add_internal_fields() {
    pageNum = 1;
    const SpouseFigures& s = figures.spouse;
    const int d = s.codeLineDecimals;
    // The last argument marks a field that belongs to the spouse's return. The decimals of the row
    // apply to the coded lines and the extra line; working lines pass -1, the money default.
    auto amount = [this](const std::string& name, int decimals, bool spouse) {
        new_field(name, fieldTypeMoney, subTypeNone, decimals, nullptr, false, spouse);
    };
    if (s.extraLine) amount(s.extraLine, d, s.extraFromSpouse);
    amount("line5902", d, true);
    amount("line5905", d, false);
    amount("line5907", d, true);
    amount("line5909", d, true);
    amount(s.line(5), -1, false);
    amount(s.line(6), -1, true);
    amount(s.line(7), -1, true);
    amount("line5912", d, false);
    amount("line5912_1", -1, false);
}

// The spouse fields read the spouse's return; the others the own return.
void FormProvincialS2::declareLinks(FormBase& type, const ProvinceFigures& p) {
    // Each line is linked to the sources its calculation reads, so a new val() in a _cal method
    // needs its link here too.
    FormBase& t = type;
    const std::string code = p.code, tax = code + "428 ", tuition = code + "(S11) ";
    const TaxFormFigures& f = p.taxForm;
    const SpouseFigures& s = p.spouse;
    const std::string total = s.line(5), income = s.line(6), credits = s.line(7);
    if (s.extraLine) {
        links(t, s.extraLine, {s.extraSource});
        links(t, total, {s.extraLine});
    }
    links(t, "line5902", {tax + "line5808"});
    links(t, "line5905", {"S2 line355"});
    links(t, "line5907", {tax + "line5844"});
    links(t, "line5909", {tuition + "line5920_1", tuition + "line5920"});
    links(t, total, {"line5902", "line5905", "line5907", "line5909"});
    links(t, income, {tax + f.tax.chart->amount});
    for (const std::string& line : spouseCreditLines(f)) links(t, credits, {tax + line});
    links(t, credits, {"RC269 line5120"});
    links(t, "line5912", {income, credits});
    links(t, "line5912_1", {"line5912"});
    // The two tax form sources are read only for the second taxpayer of two returns, but are
    // linked in every case.
    links(t, s.line(9), {total, "line5912_1", tax + "line5880_noSpouse", tax + f.splitTaxLine});
}

// Only lines with the same name in every province are listed here; methodsOf adds the shifting
// ones.
QM_METHODS_BEGIN(FormProvincialS2, FormData)
    QM_CAL(line5902_cal)
    QM_CAL(line5905_cal)
    QM_CAL(line5907_cal)
    QM_CAL(line5909_cal)
    QM_CAL(line5912_cal)
    QM_CAL(line5912_1_cal)
QM_METHODS_END

// The lines numbered one later after a province's own amount line.
const MethodTable& FormProvincialS2::methodsOf(const char* code) {
    // The key combines "(S2)" with the code, so each province gets its own table on top of the
    // common one.
    return provinceMethods("(S2)", code, methodTable(), [](MethodTable& t, const ProvinceFigures& p) {
        const SpouseFigures& s = p.spouse;
        // The key uses the province's line name while the method keeps the unshifted one: with an
        // extra line, "line6_cal" runs line5_cal.
        auto add = [&](const std::string& line, CalcFn fn) { t.calc.emplace(line + "_cal", fn); };
        if (s.extraLine) add(s.extraLine, [](FormData& c) { static_cast<FormProvincialS2&>(c).extraLine_cal(); });
        add(s.line(5), [](FormData& c) { static_cast<FormProvincialS2&>(c).line5_cal(); });
        add(s.line(6), [](FormData& c) { static_cast<FormProvincialS2&>(c).line6_cal(); });
        add(s.line(7), [](FormData& c) { static_cast<FormProvincialS2&>(c).line7_cal(); });
        add(s.line(9), [](FormData& c) { static_cast<FormProvincialS2&>(c).line9_cal(); });
    });
}

// The province's own amount: the spouse's own line, or a line of this return.
void FormProvincialS2::extraLine_cal() {
    // The source is written as form, blank, field: "S2 line355" reads line355 of form S2. The
    // blank is required, as without it npos + 1 wraps to 0 and the whole text would serve as both
    // names. This method is added only with an extraLine, so a row that sets one must set
    // extraSource too.
    const std::string_view source = figures.spouse.extraSource;
    const std::size_t blank = source.find(' ');
    setResult(val(source.substr(blank + 1), source.substr(0, blank)));
}

// Line 5902: the spouse's age amount.
void FormProvincialS2::line5902_cal() { setResult(val("line5808", province + "428")); }
// Line 5905: the pension income amount transferred, within the province's cap if it has one.
void FormProvincialS2::line5905_cal() {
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
// Line 5 (6 after an own amount line): the amounts the spouse can transfer.
void FormProvincialS2::line5_cal() {
    const char* extra = figures.spouse.extraLine;
    setResult((extra ? val(extra) : 0) + val("line5902") + val("line5905") + val("line5907") + val("line5909"));
}
// Line 6 (7): the spouse's taxable income.
void FormProvincialS2::line6_cal() { setResult(val(figures.taxForm.tax.chart->amount, province + "428")); }
// Line 7 (8): the spouse's own basic credit amounts.
void FormProvincialS2::line7_cal() {
    double total = val("line5120", "RC269");
    for (const std::string& line : spouseCreditLines(figures.taxForm)) total += val(line, province + "428");
    setResult(total);
}
void FormProvincialS2::line5912_cal() { setResult(pos(val(figures.spouse.line(6)) - val(figures.spouse.line(7)))); }
void FormProvincialS2::line5912_1_cal() { setResult(val("line5912")); }

// Line 9 (10): the amount transferred. With two returns it stands only when the
// own tax exceeds the own credits at the lowest rate.
void FormProvincialS2::line9_cal() {
    double amount = pos(val(figures.spouse.line(5)) - val("line5912_1"));
    // For ON, credits of 8881 at 6.05 % are worth about 537, so a tax of 400 leaves nothing to
    // transfer. The negated > makes a tax exactly equal to the credits give 0 too.
    if (taxpayerNumber == 2) {
        const TaxFormFigures& f = figures.taxForm;
        const std::string tax = province + "428";
        if (!(val(f.splitTaxLine, tax) > val("line5880_noSpouse", tax) * lowestRate(f))) amount = 0;
    }
    setResult(amount);
}

// Any one of the three fields being filled in is enough, whatever it contains; a field that
// doesn't exist counts as empty. The message is set only on failure, so callers can return the
// result directly.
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
    // Returns true to accept the entry; a refusal sets its message first. The amount tested is
    // validValue and not one read from the field.
    const std::string& name = field->fieldName;
    const TaxFormFigures& tax = figures.taxForm;
    const double amount = doubleValue(validValue);
    FieldData* born = findField("spouse_DOB_year", "ID", 0, taxpayerIndex());
    // A missing birth field and an unset year both become 0, which the checks below treat as not
    // entered.
    const double year = born ? born->numValue : 0;
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    if (name == "line5902") {
        // Must come before the age test, which a year of 0 would pass. For tax year 2009 the limit
        // is 1944: a spouse born in 1944 is accepted, one born in 1945 refused.
        if (year == 0) return refuse("Date of birth for your spouse in form ID has not been entered.");
        if (year > currTaxYear - 65) return refuse("Your spouse must be 65 or older to claim the credit. (Form ID)");
        if (amount > figures.worksheet.ageAmount) return refuse(capMessage("5902", figures.worksheet.ageAmount));
        return married();
    }
    if (name == "line5907") {
        if (year == 0) return refuse("Date of birth for your spouse in form ID has not been entered.");
        // Without the check for 0 above, an unknown year would quietly get the lower cap. For
        // 2009, a birth year of 1991 or later allows the supplement: 11360 in ON against 7175 for
        // an older spouse. An amount equal to the cap passes.
        const double cap = year >= currTaxYear - 18 ? tax.disabilityCap : tax.disabilityBase;
        if (amount > cap) return refuse(capMessage("5907", cap));
        return married();
    }
    if (name == "line5909") {
        const double transfer = figures.tuition.transferLimit;
        if (amount > transfer) return refuse(capMessage("5909", transfer));
        return married();
    }
    if (name == figures.spouse.line(6) || name == figures.spouse.line(7)) return married();
    return true;
}

// Gives 0 when there is an amount to transfer and -1 when there is none. The field is used without
// a null test, so add_fields must have run.
int FormProvincialS2::printNum() { return field(figures.spouse.line(9))->numValue != 0 ? 0 : -1; }

}  // namespace qm
