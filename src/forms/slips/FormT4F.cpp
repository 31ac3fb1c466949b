#include "forms/slips/FormT4F.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT4Fs::init() {
    FormBase::init();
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
    links(*this, "box12", {"ID SIN"});
    links(*this, "line5480", {"box20", "box16", "box14"});
    links(*this, "line5345", {"income_tax_withheld", "box22", "box14"});
    links(*this, "EIpremium", {"box20", "box18"});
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
    if (ticked("box20")) return setResult(0);
    setResult(val("box16") != 0 ? val("box16") : val("box14"));
}

// Fishing income on which tax was deducted.
void FormT4F::line5345_cal() {
    setResult(ticked("income_tax_withheld") && val("box22") != 0 ? val("box14") : 0);
}

// EI premiums.
void FormT4F::EIpremium_cal() { setResult(ticked("box20") ? 0 : val("box18")); }

}  // namespace qm
