/*
 * Declares the links between form fields and reads the linked sources back inside calculations,
 * next to shared checks on entries, country slots, print decisions and filing texts. A form's link
 * code names its sources first; its calculation then reads them through val, or through the linked
 * readers where a source may have been left out. The linked readers rely on currCalculationField
 * and the entry checks on validValue, so each gives a meaningful answer only while that global is
 * set for the field at hand.
 */
#include "forms/FormHelpers.h"

#include <string>

#include "forms/year2009/Year2009.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Foundation.h"

namespace qm {

void links(FormBase& type, std::string_view dest, std::initializer_list<std::string_view> sources) {
    for (std::string_view s : sources) {
        // The first blank splits form from field: "T1 line135" links line135 of T1, while a source
        // without a blank goes in with no form.
        auto blank = s.find(' ');
        if (blank == std::string_view::npos)
            type.add_field_src(dest, s);
        else
            type.add_field_src(dest, s.substr(blank + 1), s.substr(0, blank));
    }
}

void linkIfPresent(FormBase& type, std::string_view dest, std::string_view src, std::string_view form) {
    FormBase* source = type.parent ? type.parent->form(form) : nullptr;
    FormData* first = source ? source->copy(0) : nullptr;
    // The test runs once, at link time, so a field that copy 0 gains afterwards stays unlinked.
    if (first && first->field(src)) type.add_field_src(dest, src, form);
}

void linksIfPresent(FormBase& type, std::string_view dest, std::initializer_list<std::string_view> sources) {
    for (std::string_view s : sources) {
        // Each source must name its form here; without a blank the whole word would serve as both
        // form and field.
        auto blank = s.find(' ');
        linkIfPresent(type, dest, s.substr(blank + 1), s.substr(0, blank));
    }
}

bool withinCap(FormData& copy, const FieldData* field, std::span<const EntryCap> caps) {
    for (const EntryCap& c : caps) {
        // The first cap naming the field decides, and a limit field the copy lacks lets the entry
        // pass.
        if (field->fieldName != c.field) continue;
        FieldData* limit = copy.field(c.limit);
        return !limit || withinLimit(field, c.field, limit->numValue, c.message);
    }
    return true;
}

bool withinLimit(const FieldData* field, std::string_view capped, double limit, const char* message) {
    // Compares the text being validated, not the field's stored number; an entry equal to the
    // limit passes.
    if (field->fieldName != capped || doubleValue(validValue) <= limit) return true;
    setMsgBox(message);
    return false;
}

double returnLine(const FormData& copy, std::string_view form, std::string_view field) {
    Taxpayer* t = copy.taxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    FormData* first = type ? type->copy(0) : nullptr;
    FieldData* f = first ? first->field(field) : nullptr;
    return f ? f->numValue : 0;
}

// Only the words "0" to "4" of the list name a slot: a file's "01" or "7",
// which the review names, names none.
int countrySlot(std::string_view number) {
    if (number.empty()) return 0;
    // The length test comes first, so "3" gives 3 while "01" and "7" give -1.
    return number.size() == 1 && number[0] >= '0' && number[0] < '0' + countrySlots ? number[0] - '0' : -1;
}

int countrySlotOf(const FormData& copy) {
    const FieldData* f = copy.field("foreign_country");
    return countrySlot(f ? std::string_view(f->value) : std::string_view());
}

const WordList* countryNumbers(const FormData& copy, const FieldData& field) {
    static const WordList numbers{{"0", "1", "2", "3", "4"}, "The foreign country number must be 0, 1, 2, 3 or 4."};
    // The qualified call skips a form's own wordList override, which can therefore call this
    // function without recursing.
    return field.fieldName == "foreign_country" ? &numbers : copy.FormData::wordList(field);
}

void setShare(double part, double whole, double amount) {
    // With part 1, whole 4 and amount 200 the result is 50; the test keeps a zero whole from
    // dividing.
    if (whole != 0) setResult(part / whole * amount); else setResult0(0);
}

double sumRows(const char* pattern, int first, int last) {
    double total = 0;
    for (int i = first; i <= last; ++i) total += val(format(pattern, i));
    return total;
}

double selfEmploymentIncome() {
    // These sources must stay the same as those linkSelfEmploymentIncome declares.
    return val("line135", "T1") + val("line137", "T1") + val("line139", "T1") + val("line141", "T1") +
           val("line143", "T1") - fieldSumValue("box24", "T3");
}
void linkSelfEmploymentIncome(FormBase& type, std::string_view dest) {
    links(type, dest, {"T1 line135", "T1 line137", "T1 line139", "T1 line141", "T1 line143", "T3 box24"});
}

int printSetUpInProvince(const FormData& copy, const char* code, std::initializer_list<const char*> keys) {
    // Checked before any key is read, since an internalField parent means the form is left out.
    if (!copy.parent || copy.parent->internalField) return -1;
    for (const char* key : keys)
        if (const FieldData* f = copy.field(key); f && f->numValue != 0) return printInProvince(code, f->numValue);
    return -1;
}

void declareIdentification(FormData& copy, std::initializer_list<const char*> fields) {
    for (const char* name : fields) copy.new_field(name, std::string_view(name) == "SIN" ? fieldTypeSIN : fieldTypeText);
}

void linkIdentification(FormBase& type) {
    links(type, "name", {"ID first_name", "ID last_name"});
    links(type, "SIN", {"ID SIN"});
}

void addIdentification(MethodTable& table) {
    table.addCalc("name_cal", [](FormData&) {
        setResultText(identificationName());
    });
    table.addCalc("SIN_cal", [](FormData&) { setResultText(textOf("SIN", "ID")); });
}

std::string lineCapMessage(std::string_view line, double cap) {
    return "Line " + std::string(line) + " can't be more than " + year::dollarText(cap) + ".";
}

void lowerToCap(FormData& copy, const EntryCap& cap) {
    FieldData* entry = copy.field(cap.field);
    FieldData* limit = copy.field(cap.limit);
    // The limit is read from its field, so its new result must be stored there before this call.
    if (!inBatch && entry && limit && entry->numValue > limit->numValue) entry->setFieldValue(limit->value);
}

namespace {

bool linked(std::string_view field, std::string_view form) {
    if (!currCalculationField) return false;
    // Sources are keyed form first, as in "T1+line135"; the form must be given even for a field of
    // the same form.
    std::string key = std::string(form) + "+" + std::string(field);
    return currCalculationField->calculationLocal.srcField.find(key) != nullptr;
}

}  // namespace

double linkedValue(std::string_view field, std::string_view form) {
    return linked(field, form) ? fieldValue(field, form).doubleValue() : 0;
}

double linkedSum(std::string_view field, std::string_view form) {
    return linked(field, form) ? fieldSumValue(field, form) : 0;
}

std::string filingDate(double year, double month, double day) {
    if (year == 0 || month == 0 || day == 0) return "";
    return zeroPad(year, 4) + zeroPad(month, 2) + zeroPad(day, 2);
}

std::string filingAmount(double amount) {
    const double rounded = roundTo(amount, 2);
    // A small negative such as -0.001 rounds to negative zero, which equals 0 and is replaced,
    // giving "0.00".
    return formatFixed(rounded == 0 ? 0.0 : rounded, 2);
}

double linkedMax(std::string_view field, std::string_view form) {
    return linked(field, form) ? fieldMaxValue(field, form) : 0;
}

}  // namespace qm
