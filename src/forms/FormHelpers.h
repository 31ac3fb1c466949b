// Small pieces the forms share: declaring a field's links in one line, and
// reading the declared sources of a calculation method.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

struct WordList;

// Declares the links of one destination; a source "FORM field" names another form.
// A form's link code may rest only on the copy's own field names and on the
// first copies of other forms (the fields they declare): a copy added later
// takes the links the copy before it declared, with its own fields in place of
// that copy's, and never runs the code. Code that asks anything else (a value,
// the copy's number, a later copy of another form) would give a later copy
// other links than its code declares; the tests declare every copy by the code
// as well and fail on such a difference.
void links(FormBase& type, std::string_view dest, std::initializer_list<std::string_view> sources);

// Declares a link only when its source form already declares the field, for
// sources on forms that are not complete yet; linkedValue reads such a source.
void linkIfPresent(FormBase& type, std::string_view dest, std::string_view src, std::string_view form);
void linksIfPresent(FormBase& type, std::string_view dest, std::initializer_list<std::string_view> sources);
// A source declared by linkIfPresent: its amount, or 0 when it is not linked.
double linkedValue(std::string_view field, std::string_view form);
// The same over every copy of the source's form: their total, or 0 when it is not linked.
double linkedSum(std::string_view field, std::string_view form);
// The largest over every copy of the source's form, never below 0; 0 when it is not linked.
double linkedMax(std::string_view field, std::string_view form);

// An entry that may not exceed another field of its copy, and the message that refuses it.
struct EntryCap {
    const char* field;
    const char* limit;
    const char* message;
};
// The form's own check of a capped entry (the text in validValue): refused with
// its message above the limit; any other field passes.
bool withinCap(FormData& copy, const FieldData* field, std::span<const EntryCap> caps);
// An entry capped by lines of another form: refused with its message when the
// entry being validated (validValue) is above the limit; another field passes.
bool withinLimit(const FieldData* field, std::string_view capped, double limit, const char* message);
// A line of copy 0 of another form of the copy's own return, outside a
// calculation (a form's own checks); 0 when the form or field is missing.
double returnLine(const FormData& copy, std::string_view form, std::string_view field);
// The message refusing an entry above a line's cap: "Line 209 can't be more than $600."
std::string lineCapMessage(std::string_view line, double cap);
// For the limit's calculation method: a stored entry above the limit just
// calculated is lowered to it, except while a batch runs.
void lowerToCap(FormData& copy, const EntryCap& cap);

// A declared source's amount.
inline double val(std::string_view field, std::string_view form = {}) { return fieldNumber(field, form); }
// A declared text source, as entered.
inline std::string textOf(std::string_view field, std::string_view form = {}) {
    return fieldValue(field, form).stringValue();
}
// A declared tick box or text source is filled in.
inline bool ticked(std::string_view field, std::string_view form = {}) { return !textOf(field, form).empty(); }
// The foreign country forms (one copy per country) keep their amounts in five
// country slots. The slot a country number names: blank is 0, "0" to "4"
// their slot, and -1 for anything else, which names no slot.
inline constexpr int countrySlots = 5;
int countrySlot(std::string_view number);
// The slot of a copy's own country number (its field foreign_country).
int countrySlotOf(const FormData& copy);
// The list a country number of a foreign tax credit form is held to: a slot's
// number (blank, as 0, for the first country). For the field foreign_country;
// the form's own list for any other field.
const WordList* countryNumbers(const FormData& copy, const FieldData& field);
// A share of an amount: part ÷ whole × amount, stored; "0" when the whole is 0.
void setShare(double part, double whole, double amount);
// An amount, never below 0.
inline double pos(double x) { return x > 0 ? x : 0; }
// A date as filed: eight digits, the year, the month and the day ("20090131");
// "" when one of the three is 0.
std::string filingDate(double year, double month, double day);
// An amount as the filing maps send it: two decimals, no grouping, never "-0.00".
std::string filingAmount(double amount);
// The total of the declared sources of rows first to last, named by a pattern
// with the row number ("amount%i", "chart03_amount%i_1").
double sumRows(const char* pattern, int first, int last);
// The province of residence on December 31 is this one.
inline bool province(const char* code) { return currProvince == code; }
// The print decision of a provincial credit form: printed (0) for a resident of
// its province when its key line is not 0, else left out (-1).
inline int printInProvince(const char* code, double key) { return province(code) && key != 0 ? 0 : -1; }
// The same for a form set up on first use, printed when one of its key lines is
// not 0: left out while it is not set up (its key lines may not exist yet).
int printSetUpInProvince(const FormData& copy, const char* code, std::initializer_list<const char*> keys);
// The person's name: the first and last names of the identification form on
// one line (joinNonBlank), so that a blank part leaves no blank behind ("Lee",
// not " Lee") and a name no one typed is stored as nothing.
inline std::string identificationName() { return joinNonBlank({textOf("first_name", "ID"), textOf("last_name", "ID")}); }

// The identification part of a credit form: `name`, the first and last names of
// the identification form with one blank between, and `SIN`, its social
// insurance number. Declares the part's fields in the order given (`SIN` a social
// insurance number, the others texts: "address", "business_name"), links the
// two calculated ones, and registers their calculation methods.
void declareIdentification(FormData& copy, std::initializer_list<const char*> fields);
void linkIdentification(FormBase& type);
void addIdentification(MethodTable& table);
// Self-employment income for the Canada Pension Plan, inside a calculation: the net business, professional,
// commission, farming and fishing income of T1 lines 135 to 143, without the foreign business income of trusts
// (T3 box 24) that line 135 holds. A trust's business is not the beneficiary's: it earns no contributions.
double selfEmploymentIncome();
// Links `dest` to the sources of selfEmploymentIncome.
void linkSelfEmploymentIncome(FormBase& type, std::string_view dest);
// A resource box over every T5013A and T101 slip of the return, inside a calculation.
inline double resourceSlipTotal(std::string_view box) { return fieldSumValue(box, "T5013A") + fieldSumValue(box, "T101"); }

}  // namespace qm
