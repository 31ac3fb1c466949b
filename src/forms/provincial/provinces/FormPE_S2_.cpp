#include "forms/provincial/provinces/FormPE_S2_.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {
constexpr double notResidentAgeCap = year::ageAmount;  // line 5902 for a spouse not resident in the province
constexpr int minorAge = 18;
}  // namespace

void FormPE_S2_::add_internal_fields() {
    pageNum = 1;
    new_field("spouse_not_PE", fieldTypeText);
    FormProvincialS2::add_internal_fields();
}

void FormPE_S2_s::add_internal_srcs() {
    FormProvincialS2Type::add_internal_srcs();
    add_field_src("line5905", "spouse_not_PE");
}

const MethodTable& FormPE_S2_::methodTable() {
    static const MethodTable table = [] {
        MethodTable t(&FormProvincialS2::methodsOf("PE"));
        t.addCalc("line5905_cal", [](FormData& f) { static_cast<FormPE_S2_&>(f).line5905_cal(); });
        return t;
    }();
    return table;
}

void FormPE_S2_::line5905_cal() {
    if (ticked("spouse_not_PE")) setResult(val("line355", "S2")); else FormProvincialS2::line5905_cal();
}

// A spouse not resident in the province: the higher age cap and no disability cap.
bool FormPE_S2_::form_validate(FieldData* f) {
    if (!notResident()) return FormProvincialS2::form_validate(f);
    if (f->fieldName == "line5902")
        return seniorAmount(doubleValue(validValue), notResidentAgeCap, "Line 5902 can't be more than " + year::dollarText(notResidentAgeCap) + ".");
    if (f->fieldName == "line5907") {
        // A birth year of 0 means none was entered.
        if (spouseBirthYear() == 0) {
            setMsgBox("Date of birth for your spouse in form ID has not been entered.");
            return false;
        }
        return married();
    }
    return FormProvincialS2::form_validate(f);
}

// Clearing the switch brings the typed amounts back within the province's caps.
void FormPE_S2_::Form_Change(FieldData* f) {
    // Only clearing the switch matters, as setting it widens the limits.
    if (f->fieldName != "spouse_not_PE" || !f->value.empty()) return;
    const TaxFormFigures& tax = figures.taxForm;
    FieldData* age = field("line5902");
    if (age->numValue > figures.worksheet.ageAmount) age->setFieldValue(formatF0(figures.worksheet.ageAmount));
    const double year = spouseBirthYear();
    // For tax year 2009, a birth year of 1991 or later gets the larger cap; an unknown year gets
    // the base.
    const double cap = year != 0 && year >= currTaxYear - minorAge ? tax.disabilityCap : tax.disabilityBase;
    FieldData* disability = field("line5907");
    if (disability->numValue > cap) disability->setFieldValue(formatF0(cap));
}

}  // namespace qm
