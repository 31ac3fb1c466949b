// Pieces shared by the information slips: the other-information rows that a
// slip distributes into one box per code, the country slots of foreign amounts,
// and the social insurance number taken from the identification form.
#pragma once

#include <initializer_list>
#include <span>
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

// Foreign income from property and the foreign tax paid on it, as two fields of
// a slip. The tax counts as non-business income tax, and so for the foreign tax
// credit, up to 15% of the income; the part above is deducted on line 232
// instead. A slip that shows such income is measured on its own. Tax on a slip
// that shows none (its income 0 or less) is above 15% of the slip's own income
// whole; T2209 counts it only up to the 15% room that the country's slips with
// income leave unused, so that income on one slip and tax on another never
// escape the 15%.
struct PropertyForeignTax {
    const char* income;
    const char* tax;
};
// A kind of slip whose foreign amounts reach T2209, the federal foreign tax credit.
struct ForeignSlip {
    const char* form;
    // The boxes routed into the country slots by the slip's own foreign country
    // number, income and tax alike; none on a slip that carries no such number.
    std::span<const char* const> countryBoxes;
    PropertyForeignTax property;
    // The slip's box number of that income, as the person finds it on the slip.
    int incomeBox;
    // The field that holds the tax as typed, filled by the other-information row
    // of `taxCode` (0 for a box typed as it stands).
    const char* taxField;
    int taxCode;
    // Foreign non-business income on the slip that is not income from property
    // (capital gains or losses), where the person finds it on the slip, and the
    // box of the slip's whole gain it is part of; null where the slip has none.
    // The slip's one tax box is shared between the two incomes in proportion to
    // their amounts: the share of this one is no tax on income from property,
    // and counts whole. The gain counts in the foreign income at its taxable
    // part, as far as the whole gain holds it.
    const char* otherIncome = nullptr;
    const char* otherIncomeName = nullptr;
    const char* otherIncomeWhole = nullptr;
    // The box of the slip's income that holds the income from property, where
    // the slip has one (a T4PS's box 35 holds box 37).
    const char* propertyIncomeWhole = nullptr;

    // Whether the slip names the country of its foreign amounts (its field
    // foreign_country): they count for that country. A slip without a number
    // counts for the first country only, its boxes read as they stand.
    constexpr bool hasCountryNumber() const { return !countryBoxes.empty(); }
};
inline constexpr const char* t3CountryBoxes[] = {"box24", "box25", "box33", "box34", "box21_foreign"};
inline constexpr const char* t5CountryBoxes[] = {"box15", "box16"};
inline constexpr const char* partnershipCountryBoxes[] = {"nonBusi431", "nonBusi433", "busi431"};
// T3: foreign non-business income (box 25) and the tax on it (box 34), and the foreign part of the capital gains
// of box 21, which the slip's footnotes tell.
inline constexpr ForeignSlip t3Foreign{"T3",    t3CountryBoxes,  {"box25", "box34"},
                                       25,      "box34",         34,
                                       "box21_foreign", "the foreign part of box 21", "box21"};
// T5: foreign income (box 15) and the tax on it (box 16).
inline constexpr ForeignSlip t5Foreign{"T5", t5CountryBoxes, {"box15", "box16"}, 15, "box16", 16};
// T5013 and T5013A: foreign non-business income (box 55) and the tax on it (box 81).
inline constexpr ForeignSlip t5013Foreign{"T5013", partnershipCountryBoxes, {"nonBusi433", "nonBusi431"}, 55, "box81", 0};
inline constexpr ForeignSlip t5013AForeign{"T5013A", partnershipCountryBoxes, {"nonBusi433", "nonBusi431"}, 55, "box81", 0};
// T4PS, no country number: foreign non-business income (box 37, part of box 35)
// and foreign capital gains (box 38, part of box 34), and the tax on the two
// (box 39).
inline constexpr ForeignSlip t4psForeign{"T4PS", {}, {"box37", "box39"}, 37, "box39", 0,
                                         "box38", "box 38", "box34", "box35"};
// Every such slip: the list T2209 and the review read.
inline constexpr const ForeignSlip* foreignSlips[] = {&t3Foreign, &t5Foreign, &t5013Foreign, &t5013AForeign,
                                                      &t4psForeign};

// The field of each such slip that holds the part of its tax above 15% of its
// own income: the whole tax on income from property on a slip that shows no
// such income.
inline constexpr const char* foreignTaxAbove15Field = "foreignTaxAbove15";
// That part, read from the copy being calculated.
double foreignTaxAbove15(const ForeignSlip& slip);
// The tax of a slip that shows no foreign income from property, for T2209 to
// measure against its country's room: in the country slots
// "foreignTaxWithoutIncome_country0" ... of a slip with a country number, as it
// stands on a slip without one. Nothing on a slip with income.
inline constexpr const char* foreignTaxWithoutIncomeField = "foreignTaxWithoutIncome";
// That tax, read from the copy being calculated.
double foreignTaxWithoutIncome(const ForeignSlip& slip);
// The share of the tax that falls on the slip's other foreign income (its
// `otherIncome`), which the 15% rule does not reach: a field of the slips that
// have such income, in country slots or as it stands like the tax without income.
inline constexpr const char* foreignTaxOnOtherIncomeField = "foreignTaxOnOtherIncome";
// That share, read from the copy being calculated.
double foreignTaxOnOtherIncome(const ForeignSlip& slip);
// The taxable part of the slip's foreign capital gain or loss (its
// `otherIncome`), as far as the slip's whole gain holds it: a field of the slips
// that have such income, in country slots or as it stands like the tax without
// income. The foreign tax credit counts it in the foreign income.
inline constexpr const char* foreignTaxableGainField = "foreignTaxableGain";
// That part, read from the copy being calculated.
double foreignTaxableGain(const ForeignSlip& slip);
// The slip's foreign income from property as far as the box of its income that
// holds it does (a T4PS's box 37 within box 35): a field of the slips that have
// such a box, in country slots or as it stands. The foreign tax credit counts it
// in the foreign income.
inline constexpr const char* foreignIncomeWithinField = "foreignIncomeWithin";
// That income, read from the copy being calculated.
double foreignIncomeWithin(const ForeignSlip& slip);
// A part of an amount as far as the whole holds it: of the same sign as the
// whole and no larger (a gain within the whole gain, a loss within the whole
// loss); 0 where the two differ in sign.
double withinWhole(double part, double whole);
// Declares the country slots of the slip's boxes and the fields of the tax above 15%, without income and on other
// income.
void declareForeignSlip(FormData& copy, const ForeignSlip& slip);
// Links the slots to `trigger`, the trigger to the country number and the
// boxes, and the tax above 15% (and without income and on other income, on a
// slip without a country number) to the incomes and the tax.
void linkForeignSlip(FormBase& type, const ForeignSlip& slip, std::string_view trigger);
// Registers the slots as filled by the trigger.
void addForeignSlipSlots(MethodTable& table, const ForeignSlip& slip);
// Country slots (inside the trigger's calculation): every slot
// "<box>_country0" ... "<box>_country4" of each box is set to "0", then the slot
// of the copy's country number (its field foreign_country) receives the box's
// amount as read by the calculation, the tax's slot only the tax that counts for
// the credit against the slip's own incomes; the slots of the tax without income
// and on other income likewise. A number that is no word of its list (a file's "7") names no slot.
void routeCountrySlots(FormData& copy, const ForeignSlip& slip);
// A change of the slip's foreign country number to another country than the
// first reminds that one country needs no number.
void noteOtherCountry(const FormData& copy, const FieldData* changed);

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
