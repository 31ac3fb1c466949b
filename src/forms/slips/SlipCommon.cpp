#include "forms/slips/SlipCommon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/MethodTable.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

std::string rowCode(int row) { return format("add_box%d_num", row); }
std::string rowAmount(int row) { return format("add_box%d_amount", row); }

// The box of a code, or null when the code is not one of the slip's.
FieldData* boxOf(FormData& copy, std::initializer_list<const char*> codes, std::string_view code) {
    for (const char* c : codes)
        if (code == c) return copy.field(std::string("box") + c);
    return nullptr;
}

// Sets a box to "0" unless it already holds nothing.
void zeroBox(FieldData* box) {
    if (box && doubleValue(box->value) != 0) box->setFieldValue(formatF0(0));
}

}  // namespace

void declareOtherInfoRows(FormData& copy, int rows, int codeType) {
    for (int i = 1; i <= rows; ++i) {
        copy.new_field(rowCode(i), codeType);
        copy.new_field(rowAmount(i), fieldTypeMoney);
    }
}

void linkOtherInfoRows(FormBase& type, std::string_view dest, int rows) {
    for (int i = 1; i <= rows; ++i) {
        type.add_field_src(dest, rowCode(i));
        type.add_field_src(dest, rowAmount(i));
    }
}

void linkOtherInfoBoxes(FormBase& type, std::initializer_list<const char*> codes, std::string_view trigger) {
    for (const char* c : codes) type.add_field_src(std::string("box") + c, trigger);
}

void distributeNumericRows(FormData& copy, std::initializer_list<const char*> codes, int rows) {
    // The rows' codes are typed, so they are read once.
    std::vector<int> rowCodes;
    for (int i = 1; i <= rows; ++i) rowCodes.push_back(fieldValue(rowCode(i)).intValue());
    // Step 1: a box whose code no row carries any more goes back to zero.
    for (const char* c : codes)
        if (std::find(rowCodes.begin(), rowCodes.end(), intValue(c)) == rowCodes.end())
            zeroBox(copy.field(std::string("box") + c));
    // Step 2: rows in order; the later row of a repeated code stands.
    for (int i = 1; i <= rows; ++i) {
        int code = rowCodes[static_cast<std::size_t>(i - 1)];
        if (code == 0) continue;
        if (FieldData* box = boxOf(copy, codes, std::to_string(code)))
            box->setFieldValue(formatF(val(rowAmount(i))));
    }
}

void distributeTextRows(FormData& copy, std::initializer_list<const char*> codes, int rows) {
    std::vector<std::string> rowCodes;
    for (int i = 1; i <= rows; ++i) rowCodes.push_back(fieldValue(rowCode(i)).stringValue());
    for (const char* c : codes)
        if (std::find(rowCodes.begin(), rowCodes.end(), c) == rowCodes.end())
            if (FieldData* box = copy.field(std::string("box") + c)) box->setFieldValue(formatF0(0));
    for (int i = 1; i <= rows; ++i) {
        const std::string& code = rowCodes[static_cast<std::size_t>(i - 1)];
        if (code.empty()) continue;
        if (FieldData* box = boxOf(copy, codes, code))
            box->setFieldValue(formatF(val(rowAmount(i))));
    }
}

namespace {
std::string slotOf(const char* box, int k) { return format("%@_country%d", box, k); }
// The fields of the slip's tax it works out itself, besides the tax above 15%: without income, and on other income
// where the slip has such income.
template <class Each>
void forEachTaxPart(const ForeignSlip& slip, Each each) {
    each(foreignTaxWithoutIncomeField);
    if (slip.propertyIncomeWhole) each(foreignIncomeWithinField);
    if (!slip.otherIncome) return;
    each(foreignTaxOnOtherIncomeField);
    each(foreignTaxableGainField);
}
// Each field of the slip kept in country slots: its country boxes, then the parts of its tax. None on a slip
// without a country number.
template <class Each>
void forEachSlotted(const ForeignSlip& slip, Each each) {
    if (!slip.hasCountryNumber()) return;
    for (const char* b : slip.countryBoxes) each(b);
    forEachTaxPart(slip, each);
}
}  // namespace

void declareForeignSlip(FormData& copy, const ForeignSlip& slip) {
    forEachSlotted(slip, [&](const char* b) {
        for (int k = 0; k < countrySlots; ++k) copy.new_field(slotOf(b, k), fieldTypeMoney);
    });
    copy.new_field(foreignTaxAbove15Field, fieldTypeMoney);
    if (!slip.hasCountryNumber()) forEachTaxPart(slip, [&](const char* f) { copy.new_field(f, fieldTypeMoney); });
}

void linkForeignSlip(FormBase& type, const ForeignSlip& slip, std::string_view trigger) {
    // Each part of the tax the slip works out reads the tax and the incomes it is shared between.
    auto readsTheTax = [&](const char* part) {
        type.add_field_src(part, slip.property.income);
        type.add_field_src(part, slip.property.tax);
        if (!slip.otherIncome) return;
        type.add_field_src(part, slip.otherIncome);
        type.add_field_src(part, slip.otherIncomeWhole);
    };
    readsTheTax(foreignTaxAbove15Field);
    if (!slip.hasCountryNumber()) {
        forEachTaxPart(slip, [&](const char* part) {
            if (part != std::string_view(foreignIncomeWithinField)) return readsTheTax(part);
            type.add_field_src(part, slip.property.income);
            type.add_field_src(part, slip.propertyIncomeWhole);
        });
        return;
    }
    type.add_field_src(trigger, "foreign_country");
    for (const char* b : slip.countryBoxes) type.add_field_src(trigger, b);
    if (slip.otherIncome) type.add_field_src(trigger, slip.otherIncomeWhole);
    if (slip.propertyIncomeWhole) type.add_field_src(trigger, slip.propertyIncomeWhole);
    forEachSlotted(slip, [&](const char* b) {
        for (int k = 0; k < countrySlots; ++k) type.add_field_src(slotOf(b, k), trigger);
    });
}

void addForeignSlipSlots(MethodTable& table, const ForeignSlip& slip) {
    forEachSlotted(slip, [&](const char* b) {
        for (int k = 0; k < countrySlots; ++k) addFilledByTrigger(table, {slotOf(b, k)});
    });
}

void routeCountrySlots(FormData& copy, const ForeignSlip& slip) {
    const int country = countrySlotOf(copy);
    const bool named = country >= 0 && country < countrySlots;
    const double above = named ? foreignTaxAbove15(slip) : 0.0;
    // What the slot of the country receives, field by field.
    auto amountOf = [&](std::string_view b) {
        if (b == foreignTaxWithoutIncomeField) return foreignTaxWithoutIncome(slip);
        if (b == foreignTaxOnOtherIncomeField) return foreignTaxOnOtherIncome(slip);
        if (b == foreignTaxableGainField) return foreignTaxableGain(slip);
        if (b == foreignIncomeWithinField) return foreignIncomeWithin(slip);
        return val(b) - (b == slip.property.tax ? above : 0.0);
    };
    // Each slot is stored once, with what it ends with: a slot emptied and filled again would push its readers twice.
    forEachSlotted(slip, [&](const char* b) {
        for (int k = 0; k < countrySlots; ++k)
            if (FieldData* slot = copy.field(slotOf(b, k)))
                slot->setFieldValue(named && k == country ? formatF(amountOf(b)) : formatF0(0));
    });
}

namespace {
// The slip's tax on its income from property: the whole tax, or, where the slip shows other foreign income too, the
// share of the income from property in the two (each taken from 0). A slip that shows neither keeps its whole tax
// here, as tax without income.
double taxOnPropertyIncome(const ForeignSlip& slip) {
    const double tax = val(slip.property.tax);
    const double other = slip.otherIncome ? std::max(0.0, val(slip.otherIncome)) : 0.0;
    if (other == 0) return tax;
    const double property = std::max(0.0, val(slip.property.income));
    return tax * property / (property + other);
}
}  // namespace

double foreignTaxAbove15(const ForeignSlip& slip) {
    const double income = val(slip.property.income);
    return std::max(0.0, taxOnPropertyIncome(slip) - year::foreignPropertyTaxShare * std::max(0.0, income));
}

double foreignTaxWithoutIncome(const ForeignSlip& slip) {
    return val(slip.property.income) > 0 ? 0 : foreignTaxAbove15(slip);
}

double foreignTaxOnOtherIncome(const ForeignSlip& slip) { return val(slip.property.tax) - taxOnPropertyIncome(slip); }

double withinWhole(double part, double whole) {
    if (part > 0) return std::min(part, std::max(0.0, whole));
    if (part < 0) return std::max(part, std::min(0.0, whole));
    return 0;
}

double foreignIncomeWithin(const ForeignSlip& slip) {
    return withinWhole(val(slip.property.income), val(slip.propertyIncomeWhole));
}

double foreignTaxableGain(const ForeignSlip& slip) {
    return year::capitalGainsInclusionRate * withinWhole(val(slip.otherIncome), val(slip.otherIncomeWhole));
}

void noteOtherCountry(const FormData& copy, const FieldData* changed) {
    if (changed->fieldName == "foreign_country" && countrySlotOf(copy) > 0)
        MsgBox("Don't designate foreign country if you only have foreign income from one country.");
}

double copyNum(const FormData& copy, std::string_view field) {
    FieldData* f = copy.field(field);
    return f ? f->numValue : 0;
}
bool copyTicked(const FormData& copy, std::string_view field) {
    FieldData* f = copy.field(field);
    return f && !f->value.empty();
}

double enteredAmount() { return doubleValue(strip(strip(strip(validValue, groupSep), "$"), "%")); }

bool validateShare(FieldData* entered) {
    if (entered->fieldName == "percentage" && enteredAmount() > 100) {
        setMsgBox("Can't be greater than 100%%.");
        return false;
    }
    return true;
}

void jointSlipChange(FormData& copy, FieldData* changed, const char* formName) {
    noteOtherCountry(copy, changed);
    FormData* twin = copy.spouseForm;
    if (!twin) return;
    if (changed->fieldName == "percentage") {
        MsgBox(format("You might need to adjust the percentage of corresponding %@ in your spousal return as well.",
                      formName));
        return;
    }
    FieldData* same = twin->field(changed->fieldName);
    if (!same) return;
    // The twin's own return is the one calculated while its dependants follow.
    TaxpayerScope owner(twin->taxpayerIndex());
    same->setFieldValue(changed->dispValue());
}

void storeShare() {
    double share = val("percentage") * 100;
    setResult(share != 0 ? share : 100);
}

void storeIdSIN(std::string_view idField) { setResult(val(idField, "ID")); }

void addFilledByTrigger(MethodTable& table, std::initializer_list<std::string> fields) {
    for (const std::string& f : fields) table.addCalc(f + "_cal", [](FormData&) {});
}

std::string deathBenefitMessage(std::string_view where) {
    const std::string amount = year::dollarText(year::deathBenefitExemption);
    return "You may be able to exclude up to " + amount +
           " from income. The total tax-free amount for all years cannot be more than " + amount + ".\nEnter " +
           std::string(where) + "death benefits exceed the tax-free amount.";
}

}  // namespace qm
