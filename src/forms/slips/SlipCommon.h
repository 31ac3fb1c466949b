// Pieces shared by the information slips: the other-information rows that a
// slip distributes into one box per code, the country slots of foreign amounts,
// and the social insurance number taken from the identification form.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

class FormData;
class FieldData;
class FormBase;
struct MethodTable;

// Declares the rows add_box1_num/add_box1_amount ... add_boxN_num/add_boxN_amount
// (codes of type codeType) on the current page of the copy.
void declareOtherInfoRows(FormData& copy, int rows, int codeType);
// Links every row field to `dest` (usually "trigger").
void linkOtherInfoRows(FormBase& type, std::string_view dest, int rows);
// Links each box "box<code>" of the list to `trigger`.
void linkOtherInfoBoxes(FormBase& type, std::initializer_list<const char*> codes, std::string_view trigger = "trigger");

// Distribution of numeric-coded rows (inside the trigger's calculation): a box
// holding an amount whose code no row names is set to "0"; then each row whose
// code is one of the slip's codes stores its amount into "box<code>", rows in
// order, so the later of two rows with the same code stands.
void distributeNumericRows(FormData& copy, std::initializer_list<const char*> codes, int rows);
// The same with text codes: a box whose code text no row carries is set to "0".
void distributeTextRows(FormData& copy, std::initializer_list<const char*> codes, int rows);

// Country slots: every slot "<box>_country0" ... "<box>_country4" of each listed
// box is set to "0", then the slot of the copy's country number (its field
// foreign_country) receives the box's amount as read by the calculation. A
// number that is no word of its list (a file's "7") names no slot.
void routeCountrySlots(FormData& copy, std::initializer_list<const char*> boxes);
// Foreign income from property and the foreign tax paid on it, as two boxes of
// a slip. The tax counts as non-business income tax, and so for the foreign tax
// credit, up to 15% of the income; the part above is deducted on line 232
// instead. A slip carrying only one of the two is taken as it stands.
struct PropertyForeignTax {
    const char* income;
    const char* tax;
};
// The field of each such slip that holds the part of its tax above 15% of its income.
inline constexpr const char* foreignTaxAbove15Field = "foreignTaxAbove15";
// That part, read from the copy being calculated.
double foreignTaxAbove15(const PropertyForeignTax& boxes);
// Declares the field, and links it to the two boxes.
void declareForeignTaxAbove15(FormData& copy);
void linkForeignTaxAbove15(FormBase& type, const PropertyForeignTax& boxes);
// As routeCountrySlots, the tax box's slot taking only the tax that counts for the credit.
void routeCountrySlots(FormData& copy, std::initializer_list<const char*> boxes, const PropertyForeignTax& property);
// A change of the slip's foreign country number to another country than the
// first reminds that one country needs no number.
void noteOtherCountry(const FormData& copy, const FieldData* changed);
// Declares the five slots of each box.
void declareCountrySlots(FormData& copy, std::initializer_list<const char*> boxes);
void linkCountrySlots(FormBase& type, std::initializer_list<const char*> boxes, std::string_view trigger);

// A field of the copy read by name outside a calculation (validation, change handlers).
double copyNum(const FormData& copy, std::string_view field);
bool copyTicked(const FormData& copy, std::string_view field);

// The amount being entered (validValue), without group separators, "$" or "%".
double enteredAmount();

// Joint slips (T3, T5): the share entered in `percentage` is at most 100%.
bool validateShare(FieldData* entered);
// Joint slips: the change handler's note on the foreign-country index, then the
// coupling with the twin copy in the spouse's return (every field but the share
// is repeated there).
void jointSlipChange(FormData& copy, FieldData* changed, const char* formName);
// Joint slips: percentage_internal from percentage (100 when blank or 0).
void storeShare();

// The identification form's social insurance number, as a number ("%f").
void storeIdSIN(std::string_view idField = "SIN");

// The note on death benefits (T3 and T4A), quoting the tax-free amount; `where`
// ("" or "in box 28 ") says where the amount above it is entered.
std::string deathBenefitMessage(std::string_view where);

// Registers, in a copy class's method table, the calculation of fields that a
// hidden trigger writes: the trigger never takes a value, so they are never
// asked to recalculate; the method keeps what the trigger stored.
void addFilledByTrigger(MethodTable& table, std::initializer_list<std::string> fields);

}  // namespace qm
