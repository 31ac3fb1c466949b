#include "forms/slips/FormT4PS.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT4PSs::init() {
    FormBase::init();
    add_formData();
}

void FormT4PS::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    declareForeignSlip(*this, t4psForeign);
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box30", fieldTypeMoney);
    new_field("box31", fieldTypeMoney);
    new_field("box32", fieldTypeMoney);
    new_field("box34", fieldTypeMoney, subTypeNegative);  // capital gains or losses
    for (const char* b : {"box35", "box36", "box24", "box25", "box26", "box37"}) new_field(b, fieldTypeMoney);
    new_field("box38", fieldTypeMoney, subTypeNegative);
    new_field("box39", fieldTypeMoney);
    new_field("box12", fieldTypeSIN);
    for (const char* f : {"employee_first_name", "employee_last_name", "employee_initials"}) new_field(f, fieldTypeText);
}

void FormT4PSs::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    linkForeignSlip(*this, t4psForeign, "");
}

QM_METHODS_BEGIN(FormT4PS, FormData)
    QM_CAL(foreignTaxAbove15_cal)
    QM_CAL(foreignTaxWithoutIncome_cal)
    QM_CAL(foreignTaxOnOtherIncome_cal)
    QM_CAL(foreignTaxableGain_cal)
    QM_CAL(foreignIncomeWithin_cal)
    QM_CAL(box12_cal)
QM_METHODS_END

// Box 39 is shared between boxes 37 and 38 in proportion to their amounts. The share of box 37, income from property,
// above 15% of box 37: deducted on line 232, not credited.
void FormT4PS::foreignTaxAbove15_cal() { setResult(foreignTaxAbove15(t4psForeign)); }

// The foreign non-business tax where the slip shows no foreign non-business income nor capital gains: measured on
// T2209 against the room the other slips' income leaves.
void FormT4PS::foreignTaxWithoutIncome_cal() { setResult(foreignTaxWithoutIncome(t4psForeign)); }

// The share of box 39 on the foreign capital gains of box 38: no tax on income from property, counted whole.
void FormT4PS::foreignTaxOnOtherIncome_cal() { setResult(foreignTaxOnOtherIncome(t4psForeign)); }

// The taxable half of the foreign capital gains or losses of box 38, as far as box 34 holds them.
void FormT4PS::foreignTaxableGain_cal() { setResult(foreignTaxableGain(t4psForeign)); }

// The foreign non-business income of box 37, as far as box 35 holds it.
void FormT4PS::foreignIncomeWithin_cal() { setResult(foreignIncomeWithin(t4psForeign)); }

// The person's social insurance number.
void FormT4PS::box12_cal() { storeIdSIN(); }

}  // namespace qm
