#include "forms/provincial/kinds/CarryBackCredit.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "forms/FormHelpers.h"
#include "model/Services.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
constexpr int adultAge = 18;
constexpr const char* ageMessage = "To claim the credit, you must be 18 years or older. (form ID)";

// Amounts compared to the cent, so that sums of entered amounts are not refused by a rounding error.
long long cents(double amount) { return std::llround(amount * 100); }
// A cap as the messages quote it: "$9,000.00".
std::string capText(double cap) { return "$" + formatNumber(cap, 2); }
}  // namespace

double provinceLine(const char* code, const char* field, const char* form) {
    return province(code) ? val(field, form) : 0;
}

std::string CarryBackLine::refusal() const { return cap == 0 ? message : message + capText(cap) + ending; }

bool carryBackWithin(FormData& copy, const FieldData* entry, std::span<const CarryBackLine> lines,
                     const char* limit) {
    auto edited = std::find_if(lines.begin(), lines.end(),
                               [entry](const CarryBackLine& l) { return entry->fieldName == l.field; });
    if (edited == lines.end() || validValue.empty()) return true;
    const double amount = doubleValue(validValue);
    double total = amount;
    for (const CarryBackLine& l : lines)
        if (&l != &*edited) total += copy.field(l.field)->numValue;
    const bool withinTotal = cents(total) <= cents(copy.field(limit)->numValue);
    if (withinTotal && (edited->cap == 0 || cents(amount) <= cents(edited->cap))) return true;
    setMsgBox(edited->refusal());
    return false;
}

void CarryBackCredit::declareFields(bool startUp) {
    pageNum = 1;
    std::vector<const char*> layout = {terms.credit, terms.second, "line3", "line4", "line5", "line6"};
    if (terms.claimEntry) layout.push_back("line6_1");
    for (const char* line : {"line7", "line8", "line9"}) layout.push_back(line);
    if (!terms.carryBacks.empty()) {
        for (const CarryBackLine& l : terms.carryBacks) layout.push_back(l.field);
        for (const char* line : {"line13_1", "line13", "line14"}) layout.push_back(line);
    }
    for (const char* name : layout) {
        const bool early = std::find_if(terms.startUp.begin(), terms.startUp.end(), [name](const char* s) {
                               return std::string_view(s) == name;
                           }) != terms.startUp.end();
        if (early == startUp) new_field(name, fieldTypeMoney);
    }
    if (!startUp) {
        new_field("year", fieldTypeYear);
        new_field("month", fieldTypeMonth);
        new_field("day", fieldTypeDay);
    }
}

void CarryBackCredit::add_fields() {
    FormData::add_fields();
    declareFields(true);
}

void CarryBackCredit::add_internal_fields() { declareFields(false); }

// An entered lower claim stays shown, so that an entered 0 claims nothing.
void CarryBackCredit::init_value() {
    if (terms.claimEntry) field("line6_1")->noAutoClear = true;
}

void CarryBackCredit::declareLinks(FormBase& t, const CarryBackTerms& terms) {
    links(t, "line3", {terms.credit, terms.second});
    links(t, "line4", {"line3"});
    t.add_field_src("line5", terms.taxLine, terms.taxForm);
    links(t, "line5", {provinceSource});
    if (terms.claimEntry)
        links(t, "line6", {"line4", "line5", "line6_1"});
    else
        links(t, "line6", {"line4", "line5"});
    links(t, "line7", {"line3"});
    links(t, "line8", {"line6"});
    links(t, "line9", {"line7", "line8"});
    if (terms.carryBacks.empty()) return;
    for (const CarryBackLine& l : terms.carryBacks) t.add_field_src("line13_1", l.field);
    links(t, "line13", {"line13_1"});
    links(t, "line14", {"line9", "line13"});
}

QM_METHODS_BEGIN(CarryBackCredit, FormData)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
QM_METHODS_END

// The credit of the year within its own limits, and the amounts carried back
// within the credit not used (line 9) and their caps.
bool CarryBackCredit::form_validate(FieldData* entry) {
    if (entry->fieldName != terms.credit || validValue.empty())
        return carryBackWithin(*this, entry, terms.carryBacks, "line9");
    if (terms.adultsOnly) {
        const int born = static_cast<int>(returnLine(*this, "ID", "DOB_year"));
        if (born == 0 || born > currTaxYear - adultAge) {
            setMsgBox(ageMessage);
            return false;
        }
    }
    if (terms.creditCap != 0 && cents(doubleValue(validValue)) > cents(terms.creditCap)) {
        setMsgBox("Can't be more than " + capText(terms.creditCap) + ".");
        return false;
    }
    return true;
}

int CarryBackCredit::printNum() {
    if (!terms.printBeforeSetUp && (!parent || parent->internalField)) return -1;
    return printInProvince(terms.province, field(terms.printKey)->numValue);
}

// Line 3: the credit available, lines 1 and 2.
void CarryBackCredit::line3_cal() { setResult(val(terms.credit) + val(terms.second)); }
// Line 4: the credit available within the annual cap.
void CarryBackCredit::line4_cal() { setResult(std::min(val("line3"), terms.annualCap)); }
// Line 5: the province's tax left before this credit; none outside the province.
void CarryBackCredit::line5_cal() { setResult(provinceLine(terms.province, terms.taxLine, terms.taxForm)); }
// Line 6: the credit claimed, line 4 or line 5 whichever is less, at most the
// amount entered on line 6_1 (an entered 0 claims nothing); to the tax form.
void CarryBackCredit::line6_cal() {
    double claim = std::min(val("line4"), val("line5"));
    if (terms.claimEntry && !field("line6_1")->dispValue().empty()) claim = std::min(claim, val("line6_1"));
    if (terms.claimCap != 0) claim = std::min(claim, terms.claimCap);
    setResult(claim);
}
void CarryBackCredit::line7_cal() { setResult(val("line3")); }
void CarryBackCredit::line8_cal() { setResult(val("line6")); }
// Line 9: the credit not used this year, the part above the annual cap included.
void CarryBackCredit::line9_cal() { setResult(pos(val("line7") - val("line8"))); }
// Line 13: the amounts carried back to earlier years.
void CarryBackCredit::line13_1_cal() {
    double total = 0;
    for (const CarryBackLine& l : terms.carryBacks) total += val(l.field);
    setResult(total);
}
void CarryBackCredit::line13_cal() { setResult(val("line13_1")); }
// Line 14: the credit left after the carry-back, line 9 minus line 13.
void CarryBackCredit::line14_cal() { setResult(pos(val("line9") - val("line13"))); }

}  // namespace qm
