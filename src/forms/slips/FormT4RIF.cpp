#include "forms/slips/FormT4RIF.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The spousal part of a box: all of it when box 26 names the spouse.
void spousalPart(const char* box) { ticked("box26") ? setResult(val(box)) : setResult0(0); }

}  // namespace

void FormT4RIFs::init() {
    FormBase::init();
    add_formData();
}

void FormT4RIF::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (const char* f : {"box16_1", "box20_1", "box24_1", "line130", "line1301", "line1302", "line232", "line5345",
                          "pension_tax"})
        new_field(f, fieldTypeMoney);
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("income_tax_withheld", fieldTypeText);  // tax deducted on box 22 amounts
    new_field("box16", fieldTypeMoney);                // taxable amounts
    new_field("box18", fieldTypeMoney);                // amounts deemed received on death
    new_field("box20", fieldTypeMoney);                // excess amount
    new_field("box22", fieldTypeMoney, subTypeNegative);  // other income or deductions
    new_field("box24", fieldTypeMoney);                // excess amount transferred
    new_field("box26", fieldTypeText);                 // spouse's SIN of a spousal fund
    new_field("box28", fieldTypeMoney);                // income tax deducted
    for (const char* f : {"box30_year", "box30_month", "box30_day"}) new_field(f, fieldTypeText);
    new_field("box35", fieldTypeMoney);
    new_field("box32", fieldTypeSIN);
    new_field("box12", fieldTypeSIN);
    for (const char* f : {"box14", "box60", "box61"}) new_field(f, fieldTypeText);
    new_field("box36", fieldTypeMoney);
    for (const char* f : {"recipient_first_name", "recipient_last_name", "recipient_initials", "death_of_spouse",
                          "deceased_RRIF"})
        new_field(f, fieldTypeText);
}

void FormT4RIFs::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    links(*this, "box16_1", {"box26", "box16"});
    links(*this, "box20_1", {"box26", "box20"});
    links(*this, "box24_1", {"box26", "box24"});
    links(*this, "line130", {"deceased_RRIF", "box22"});
    links(*this, "line1301", {"deceased_RRIF", "death_of_spouse", "box22"});
    links(*this, "line1302", {"box26", "box16", "box20", "deceased_RRIF", "death_of_spouse", "box22"});
    links(*this, "pension_tax", {"WS line301_line1", "line130", "line1301", "line1302", "box28"});
    links(*this, "line232", {"box22"});
    links(*this, "line5345", {"box28", "box22", "income_tax_withheld"});
}

QM_METHODS_BEGIN(FormT4RIF, FormData)
    QM_CAL(box12_cal)
    QM_CAL(box16_1_cal)
    QM_CAL(box20_1_cal)
    QM_CAL(box24_1_cal)
    QM_CAL(line130_cal)
    QM_CAL(line1301_cal)
    QM_CAL(line1302_cal)
    QM_CAL(pension_tax_cal)
    QM_CAL(line232_cal)
    QM_CAL(line5345_cal)
QM_METHODS_END

// Box 12: the person's social insurance number.
void FormT4RIF::box12_cal() { storeIdSIN(); }

// Spousal parts of boxes 16, 20 and 24 (form T2205).
void FormT4RIF::box16_1_cal() { spousalPart("box16"); }
void FormT4RIF::box20_1_cal() { spousalPart("box20"); }
void FormT4RIF::box24_1_cal() { spousalPart("box24"); }

// Other income: a positive box 22 of a fund that is not a deceased annuitant's.
void FormT4RIF::line130_cal() {
    if (ticked("deceased_RRIF")) return setResult0(0);
    setResult(val("box22") > 0 ? val("box22") : 0);
}

// Pension income received on the death of a spouse.
void FormT4RIF::line1301_cal() {
    if (ticked("deceased_RRIF") && ticked("death_of_spouse"))
        return setResult(val("box22") > 0 ? val("box22") : 0);
    setResult0(0);
}

// Pension income of the fund: boxes 16 and 20 unless spousal.
void FormT4RIF::line1302_cal() {
    double x = ticked("box26") ? 0 : val("box16") + val("box20");
    if (ticked("deceased_RRIF") && !ticked("death_of_spouse") && val("box22") > 0) x += val("box22");
    setResult(x);
}

// Tax deducted on pension income.
void FormT4RIF::pension_tax_cal() {
    bool senior = val("line301_line1", "WS") != 0;
    if (val("line1301") != 0 || (senior && val("line1302") != 0)) return setResult(val("box28"));
    setResult0(0);
}

// Line 232: a negative box 22 as a deduction.
void FormT4RIF::line232_cal() { setResult(val("box22") < 0 ? -val("box22") : 0); }

// Box 22 on which tax was deducted.
void FormT4RIF::line5345_cal() {
    setResult(val("box28") != 0 && ticked("income_tax_withheld") ? val("box22") : 0);
}

void FormT4RIF::Form_Change(FieldData* changed) {
    if (changed->fieldName == "box26" && doubleValue(changed->value) != 0)
        MsgBox("Your spouse or common-law partner may have to include in income part or all of the amounts in boxes 20 or 24.\nUse form T2205 to calculate the income.");
}

}  // namespace qm
