#include "forms/federal/FormT1_M.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

namespace {
// The new home must be at least 40 kilometres closer to the new work or school.
constexpr double kMinimumDistance = year::t1mMinimumDistance;
}  // namespace

void FormT1_Ms::init() {
    FormBase::init();
    formAlias = "Move";
    internalField = !initAllForm;
    add_formData();
}

void FormT1_M::add_fields() {
    FormData::add_fields();
    // Read by other forms: CARRY and the T1.
    pageNum = 0;
    new_field("carryForward", fieldTypeMoney);
    pageNum = 2;
    new_field("line20", fieldTypeMoney);
}

void FormT1_M::add_internal_fields() {
    pageNum = 1;
    new_field("tax_year", fieldTypeText);
    new_field("last_name", fieldTypeText);
    new_field("first_name", fieldTypeText);
    new_field("SIN", fieldTypeText);
    for (const char* f : {"old_address1", "old_address2", "old_address3", "old_postal_code", "new_address1",
                          "new_address2", "new_address3", "new_postal_code", "move_year", "move_month", "move_day",
                          "start_year", "start_month", "start_day", "employed", "study", "employer_name",
                          "employer_address1", "employer_address2", "employer_address3", "employer_postal_code"})
        new_field(f, fieldTypeText);
    new_field("distance_line1", fieldTypeNumber);
    new_field("distance_line2", fieldTypeNumber);
    new_field("distance_line3", fieldTypeNumber);

    pageNum = 2;
    for (int i = 1; i <= 19; ++i) new_field(format("%@%i", "line", i), fieldTypeMoney);
    for (const char* f : {"name_of_mover", "method_of_travel", "incidental_cost", "other_selling_cost"})
        new_field(f, fieldTypeText);
    for (const char* f : {"number_of_household_members", "number_of_kilometres", "number_of_nights_travelling",
                          "number_of_days_travelling", "number_of_nights_living", "number_of_days_living"})
        new_field(f, fieldTypeNumber);
    new_field("selling_price", fieldTypeMoney);
    new_field("purchase_price", fieldTypeMoney);
}

void FormT1_Ms::add_internal_srcs() {
    links(*this, "first_name", {"ID first_name"});
    links(*this, "last_name", {"ID last_name"});
    links(*this, "SIN", {"ID SIN"});
    links(*this, "distance_line3", {"distance_line1", "distance_line2"});
    for (int i = 1; i <= 15; ++i) add_field_src("line16", format("%@%i", "line", i));
    links(*this, "line18", {"line16", "line17"});
    links(*this, "line20", {"distance_line3", "line18", "line19"});
    links(*this, "carryForward", {"line18", "line19", "distance_line3"});
}

QM_METHODS_BEGIN(FormT1_M, FormData)
    QM_CAL(first_name_cal)
    QM_CAL(last_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(distance_line3_cal)
    QM_CAL(line16_cal)
    QM_CAL(line18_cal)
    QM_CAL(line20_cal)
    QM_CAL(carryForward_cal)
QM_METHODS_END

// The identification, as on the identification page.
void FormT1_M::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormT1_M::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormT1_M::SIN_cal() { setResultText(textOf("SIN", "ID")); }

// Line 3 of the distances: the old distance less the new, not below zero.
void FormT1_M::distance_line3_cal() {
    setResult(std::max(0.0, val("distance_line1") - val("distance_line2")));
}

// Line 16: total of lines 1 to 15.
void FormT1_M::line16_cal() {
    double total = 0;
    for (int i = 1; i <= 15; ++i) total += val(format("%@%i", "line", i));
    setResult(total);
}

// Line 18: line 16 minus line 17, not below zero.
void FormT1_M::line18_cal() {
    setResult(std::max(0.0, val("line16") - val("line17")));
}

// Line 20: the deduction, the smaller of lines 18 and 19; none when the move is under 40 km.
void FormT1_M::line20_cal() {
    if (val("distance_line3") < kMinimumDistance) {
        setResultText("0");
        return;
    }
    setResult(std::min(val("line18"), val("line19")));
}

// Eligible expenses not deducted this year: line 18 minus line 19, carried forward.
void FormT1_M::carryForward_cal() {
    if (val("distance_line3") < kMinimumDistance) {
        setResult(0);
        return;
    }
    setResult(std::max(0.0, val("line18") - val("line19")));
}

bool FormT1_M::form_validate(FieldData* field) {
    if (!withinLimit(field, "line9", year::t1mLine9Cap,
                     ("Line 9 can't be more than " + year::dollarText(year::t1mLine9Cap) + ".").c_str()))
        return false;
    return true;
}

// Printed once there is a deduction.
int FormT1_M::printNum() { return field("line20")->numValue != 0 ? 0 : -1; }

void FormT1_M::Form_Change(FieldData* field) { optionBox("employed", "study", field); }

}  // namespace qm
