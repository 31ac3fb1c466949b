#include "forms/slips/FormT4RSP.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

namespace {

bool senior() { return val("line301_line1", "WS") != 0; }

}  // namespace

void FormT4RSPs::init() {
    FormBase::init();
    add_formData();
}

void FormT4RSP::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (const char* f : {"line129", "line129_1", "line232", "pensionAmount", "pensionAmount1", "nonPensionAmount",
                          "pension_tax"})
        new_field(f, fieldTypeMoney);
    new_field("spouse_line301_line1", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_nonPensionAmount", fieldTypeMoney);
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box16", fieldTypeMoney);  // annuity payments
    new_field("box18", fieldTypeMoney);  // refund of premiums
    new_field("box20", fieldTypeMoney);  // refund of excess contributions
    new_field("box22", fieldTypeMoney);  // withdrawal and commutation payments
    new_field("box25", fieldTypeMoney);  // Lifelong Learning Plan withdrawal
    new_field("box26", fieldTypeMoney);  // amounts deemed received on deregistration
    new_field("box28", fieldTypeMoney, subTypeNegative);  // other income or deductions
    new_field("box30", fieldTypeMoney);  // income tax deducted
    new_field("box34", fieldTypeMoney);  // amounts deemed received on death
    new_field("box27", fieldTypeMoney);  // Home Buyers' Plan withdrawal
    new_field("box35", fieldTypeMoney);  // transfers on breakdown of marriage
    new_field("box24_yes", fieldTypeText);  // spousal plan
    new_field("box24_no", fieldTypeText);
    new_field("box36", fieldTypeSIN);  // the spouse's social insurance number
    for (const char* f : {"recipient_last_name", "recipient_first_name", "recipient_initials"}) new_field(f, fieldTypeText);
    new_field("box12", fieldTypeSIN);
    for (const char* f : {"box14", "box60", "box61"}) new_field(f, fieldTypeText);
    new_field("box40", fieldTypeMoney);  // tax-paid amount
    new_field("death_of_spouse", fieldTypeText);
}

void FormT4RSPs::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    links(*this, "box36", {"ID spouse_SIN"});
    links(*this, "line129", {"box24_yes", "box20", "box22", "box26", "box28"});
    links(*this, "line129_1", {"box24_yes", "box20", "box22", "box26"});
    links(*this, "line232", {"box28"});
    links(*this, "pensionAmount", {"WS line301_line1", "death_of_spouse", "box16"});
    links(*this, "pensionAmount1", {"death_of_spouse", "box16"});
    links(*this, "pension_tax", {"pensionAmount", "pensionAmount1", "box30"});
    links(*this, "nonPensionAmount", {"WS line301_line1", "death_of_spouse", "box16"});
    links(*this, "spouse_nonPensionAmount", {"spouse_line301_line1", "death_of_spouse", "box16"});
    links(*this, "spouse_line301_line1", {"WS line301_line1"});
}

QM_METHODS_BEGIN(FormT4RSP, FormData)
    QM_CAL(box12_cal)
    QM_CAL(box36_cal)
    QM_CAL(line129_cal)
    QM_CAL(line129_1_cal)
    QM_CAL(line232_cal)
    QM_CAL(pensionAmount_cal)
    QM_CAL(pensionAmount1_cal)
    QM_CAL(pension_tax_cal)
    QM_CAL(nonPensionAmount_cal)
    QM_CAL(spouse_nonPensionAmount_cal)
    QM_CAL(spouse_line301_line1_cal)
QM_METHODS_END

// Box 12: the person's social insurance number.
void FormT4RSP::box12_cal() { storeIdSIN(); }

// Box 36: the spouse's social insurance number.
void FormT4RSP::box36_cal() { storeIdSIN("spouse_SIN"); }

// RRSP income: a positive box 28, with boxes 20, 22 and 26 of a plan that is not spousal.
void FormT4RSP::line129_cal() {
    double x = val("box28") > 0 ? val("box28") : 0;
    if (!ticked("box24_yes")) x += val("box20") + val("box22") + val("box26");
    setResult(x);
}

// Amounts of a spousal plan (form T2205).
void FormT4RSP::line129_1_cal() {
    if (ticked("box24_yes")) return setResult(val("box20") + val("box22") + val("box26"));
    setResult0(0);
}

// Line 232: a negative box 28 as a deduction.
void FormT4RSP::line232_cal() {
    if (val("box28") > 0) return setResult0(0);
    setResult(-val("box28"));
}

// Annuity payments as pension income at 65 or older.
void FormT4RSP::pensionAmount_cal() {
    if (senior() && !ticked("death_of_spouse")) return setResult(val("box16"));
    setResult0(0);
}

// Annuity payments received on the death of a spouse.
void FormT4RSP::pensionAmount1_cal() {
    if (ticked("death_of_spouse")) return setResult(val("box16"));
    setResult0(0);
}

// Tax deducted on pension income.
void FormT4RSP::pension_tax_cal() {
    if (val("pensionAmount") != 0 || val("pensionAmount1") != 0) return setResult(val("box30"));
    setResult0(0);
}

// Annuity payments that are not pension income.
void FormT4RSP::nonPensionAmount_cal() {
    if (!senior() && !ticked("death_of_spouse")) return setResult(val("box16"));
    setResult0(0);
}

// The same for the spouse.
void FormT4RSP::spouse_nonPensionAmount_cal() {
    if (val("spouse_line301_line1") == 0 && !ticked("death_of_spouse")) return setResult(val("box16"));
    setResult0(0);
}

// The spouse's age amount.
void FormT4RSP::spouse_line301_line1_cal() { setResult(val("line301_line1", "WS")); }

void FormT4RSP::Form_Change(FieldData* changed) {
    optionBox("box24_yes", "box24_no", changed);
    if (changed->fieldName == "box24_yes" && !changed->value.empty())
        MsgBox("Your spouse or common-law partner may have to include in income part or all of the amounts in boxes 20, 22, or 26.\nUse form T2205 to calculate the income.");
    if (changed->fieldName == "box34" && changed->numValue != 0)
        MsgBox("The amount reported on the deceased annuitant's final return may be reduced.\nFor more information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for Retirement.");
}

}  // namespace qm
