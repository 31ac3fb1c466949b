#include "forms/slips/FormT4RIF.h"

#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The spousal part of a box: all of it when box 26 names the spouse.
void spousalPart(const char* box) { srcTicked("box26") ? setResult(srcNum(box)) : setResult0(0); }

}  // namespace

void FormT4RIFs::init() {
    FormBase::init();
    formName = "T4RIF";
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
    add_field_src("box12", "SIN", "ID");
    add_field_src("box16_1", "box26");
    add_field_src("box16_1", "box16");
    add_field_src("box20_1", "box26");
    add_field_src("box20_1", "box20");
    add_field_src("box24_1", "box26");
    add_field_src("box24_1", "box24");
    add_field_src("line130", "deceased_RRIF");
    add_field_src("line130", "box22");
    for (const char* s : {"deceased_RRIF", "death_of_spouse", "box22"}) add_field_src("line1301", s);
    for (const char* s : {"box26", "box16", "box20", "deceased_RRIF", "death_of_spouse", "box22"})
        add_field_src("line1302", s);
    add_field_src("pension_tax", "line301_line1", "WS");
    for (const char* s : {"line130", "line1301", "line1302", "box28"}) add_field_src("pension_tax", s);
    add_field_src("line232", "box22");
    for (const char* s : {"box28", "box22", "income_tax_withheld"}) add_field_src("line5345", s);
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
    if (srcTicked("deceased_RRIF")) return setResult0(0);
    setResult(srcNum("box22") > 0 ? srcNum("box22") : 0);
}

// Pension income received on the death of a spouse.
void FormT4RIF::line1301_cal() {
    if (srcTicked("deceased_RRIF") && srcTicked("death_of_spouse"))
        return setResult(srcNum("box22") > 0 ? srcNum("box22") : 0);
    setResult0(0);
}

// Pension income of the fund: boxes 16 and 20 unless spousal.
void FormT4RIF::line1302_cal() {
    double x = srcTicked("box26") ? 0 : srcNum("box16") + srcNum("box20");
    if (srcTicked("deceased_RRIF") && !srcTicked("death_of_spouse") && srcNum("box22") > 0) x += srcNum("box22");
    setResult(x);
}

// Tax deducted on pension income.
void FormT4RIF::pension_tax_cal() {
    bool senior = srcNum("line301_line1", "WS") != 0;
    if (srcNum("line1301") != 0 || (senior && srcNum("line1302") != 0)) return setResult(srcNum("box28"));
    setResult0(0);
}

// Line 232: a negative box 22 as a deduction.
void FormT4RIF::line232_cal() { setResult(srcNum("box22") < 0 ? -srcNum("box22") : 0); }

// Box 22 on which tax was deducted.
void FormT4RIF::line5345_cal() {
    setResult(srcNum("box28") != 0 && srcTicked("income_tax_withheld") ? srcNum("box22") : 0);
}

void FormT4RIF::Form_Change(FieldData* changed) {
    if (changed->fieldName == "box26" && doubleValue(changed->value) != 0)
        MsgBox("Your spouse or common-law partner may have to include in income part or all of the amounts in boxes 20 or 24.\nUse form T2205 to calculate the income.");
}

}  // namespace qm
