#include "forms/slips/FormT4F.h"

#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT4Fs::init() {
    FormBase::init();
    formName = "T4F";
    add_formData();
}

void FormT4F::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (const char* f : {"line5480", "line5345", "EIpremium"}) new_field(f, fieldTypeMoney);
    pageNum = 1;
    new_field("income_tax_withheld", fieldTypeText);  // tax deducted on the fishing income
    new_field("year", fieldTypeText);
    new_field("box14", fieldTypeMoney);  // fishing income
    new_field("box16", fieldTypeMoney);  // EI insurable earnings
    new_field("box18", fieldTypeMoney);  // EI premiums
    new_field("box20", fieldTypeText);   // any text leaves the slip out of the EI lines
    new_field("box22", fieldTypeMoney);  // income tax deducted
    new_field("box12", fieldTypeSIN);
    for (const char* f : {"box24", "fisher_first_name", "fisher_last_name", "fisher_initials", "employer_name", "box28"})
        new_field(f, fieldTypeText);
}

void FormT4Fs::add_cal_srcs() {
    add_field_src("box12", "SIN", "ID");
    for (const char* s : {"box20", "box16", "box14"}) add_field_src("line5480", s);
    for (const char* s : {"income_tax_withheld", "box22", "box14"}) add_field_src("line5345", s);
    add_field_src("EIpremium", "box20");
    add_field_src("EIpremium", "box18");
}

QM_METHODS_BEGIN(FormT4F, FormData)
    QM_CAL(box12_cal)
    QM_CAL(line5480_cal)
    QM_CAL(line5345_cal)
    QM_CAL(EIpremium_cal)
QM_METHODS_END

// Box 12: the person's social insurance number.
void FormT4F::box12_cal() { storeIdSIN(); }

// Insurable earnings: box 16, or box 14 when box 16 is empty.
void FormT4F::line5480_cal() {
    if (srcTicked("box20")) return setResult(0);
    setResult(srcNum("box16") != 0 ? srcNum("box16") : srcNum("box14"));
}

// Fishing income on which tax was deducted.
void FormT4F::line5345_cal() {
    setResult(srcTicked("income_tax_withheld") && srcNum("box22") != 0 ? srcNum("box14") : 0);
}

// EI premiums.
void FormT4F::EIpremium_cal() { setResult(srcTicked("box20") ? 0 : srcNum("box18")); }

}  // namespace qm
