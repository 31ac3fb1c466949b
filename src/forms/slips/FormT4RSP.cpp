#include "forms/slips/FormT4RSP.h"

#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

namespace {

bool senior() { return srcNum("line301_line1", "WS") != 0; }

}  // namespace

void FormT4RSPs::init() {
    FormBase::init();
    formName = "T4RSP";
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
    add_field_src("box12", "SIN", "ID");
    add_field_src("box36", "spouse_SIN", "ID");
    for (const char* s : {"box24_yes", "box20", "box22", "box26", "box28"}) add_field_src("line129", s);
    for (const char* s : {"box24_yes", "box20", "box22", "box26"}) add_field_src("line129_1", s);
    add_field_src("line232", "box28");
    add_field_src("pensionAmount", "line301_line1", "WS");
    add_field_src("pensionAmount", "death_of_spouse");
    add_field_src("pensionAmount", "box16");
    add_field_src("pensionAmount1", "death_of_spouse");
    add_field_src("pensionAmount1", "box16");
    for (const char* s : {"pensionAmount", "pensionAmount1", "box30"}) add_field_src("pension_tax", s);
    add_field_src("nonPensionAmount", "line301_line1", "WS");
    add_field_src("nonPensionAmount", "death_of_spouse");
    add_field_src("nonPensionAmount", "box16");
    for (const char* s : {"spouse_line301_line1", "death_of_spouse", "box16"}) add_field_src("spouse_nonPensionAmount", s);
    add_field_src("spouse_line301_line1", "line301_line1", "WS");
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
    double x = srcNum("box28") > 0 ? srcNum("box28") : 0;
    if (!srcTicked("box24_yes")) x += srcNum("box20") + srcNum("box22") + srcNum("box26");
    setResult(x);
}

// Amounts of a spousal plan (form T2205).
void FormT4RSP::line129_1_cal() {
    if (srcTicked("box24_yes")) return setResult(srcNum("box20") + srcNum("box22") + srcNum("box26"));
    setResult0(0);
}

// Line 232: a negative box 28 as a deduction.
void FormT4RSP::line232_cal() {
    if (srcNum("box28") > 0) return setResult0(0);
    setResult(-srcNum("box28"));
}

// Annuity payments as pension income at 65 or older.
void FormT4RSP::pensionAmount_cal() {
    if (senior() && !srcTicked("death_of_spouse")) return setResult(srcNum("box16"));
    setResult0(0);
}

// Annuity payments received on the death of a spouse.
void FormT4RSP::pensionAmount1_cal() {
    if (srcTicked("death_of_spouse")) return setResult(srcNum("box16"));
    setResult0(0);
}

// Tax deducted on pension income.
void FormT4RSP::pension_tax_cal() {
    if (srcNum("pensionAmount") != 0 || srcNum("pensionAmount1") != 0) return setResult(srcNum("box30"));
    setResult0(0);
}

// Annuity payments that are not pension income.
void FormT4RSP::nonPensionAmount_cal() {
    if (!senior() && !srcTicked("death_of_spouse")) return setResult(srcNum("box16"));
    setResult0(0);
}

// The same for the spouse.
void FormT4RSP::spouse_nonPensionAmount_cal() {
    if (srcNum("spouse_line301_line1") == 0 && !srcTicked("death_of_spouse")) return setResult(srcNum("box16"));
    setResult0(0);
}

// The spouse's age amount.
void FormT4RSP::spouse_line301_line1_cal() { setResult(srcNum("line301_line1", "WS")); }

void FormT4RSP::Form_Change(FieldData* changed) {
    optionBox("box24_yes", "box24_no", changed);
    if (changed->fieldName == "box24_yes" && !changed->value.empty())
        MsgBox("Your spouse or common-law partner may have to include in income part or all of the amounts in boxes 20, 22, or 26.\nUse form T2205 to calculate the income.");
    if (changed->fieldName == "box34" && changed->numValue != 0)
        MsgBox("The amount reported on the deceased annuitant's final return may be reduced.\nFor more information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for Retirement.");
}

}  // namespace qm
