#include "forms/slips/FormT4A_RCA.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT4A_RCAs::init() {
    FormBase::init();
    add_formData();
}

void FormT4A_RCA::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("box16_1", fieldTypeMoney);  // box 16 counted in income
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box12", fieldTypeMoney);
    new_field("box14", fieldTypeMoney);
    new_field("box16", fieldTypeMoney);
    new_field("no_income_include", fieldTypeText);  // box 16 is not to be included in income
    new_field("box18", fieldTypeMoney);
    new_field("box20", fieldTypeMoney);
    new_field("box22", fieldTypeMoney);  // income tax deducted
    new_field("box24", fieldTypeSIN);
    for (const char* f : {"recipient_last_name", "recipient_first_name", "custodian_name", "business_number"})
        new_field(f, fieldTypeText);
}

void FormT4A_RCAs::add_cal_srcs() {
    links(*this, "box16_1", {"no_income_include", "box16"});
    links(*this, "box24", {"ID SIN"});
}

QM_METHODS_BEGIN(FormT4A_RCA, FormData)
    QM_CAL(box16_1_cal)
    QM_CAL(box24_cal)
QM_METHODS_END

// Box 16 counted in income unless it is not to be included.
void FormT4A_RCA::box16_1_cal() { setResult(ticked("no_income_include") ? 0 : val("box16")); }

// Box 24: the person's social insurance number.
void FormT4A_RCA::box24_cal() { storeIdSIN(); }

}  // namespace qm
