#include "forms/slips/FormT4A_OAS_.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT4A_OAS_s::init() {
    FormBase::init();
    add_formData();
}

void FormT4A_OAS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box18", fieldTypeMoney);  // Old Age Security pension
    new_field("box19", fieldTypeMoney);
    new_field("box20", fieldTypeMoney);  // overpayment repaid
    new_field("box21", fieldTypeMoney);  // net supplements
    new_field("box22", fieldTypeMoney);  // income tax deducted
    new_field("box23", fieldTypeMoney);  // tax deducted
    new_field("box12", fieldTypeSIN);
    new_field("box13", fieldTypeText);
    for (int i = 1; i <= 10; ++i) new_field(format("recipient%d", i), fieldTypeText);  // name and address
}

void FormT4A_OAS_s::add_cal_srcs() { links(*this, "box12", {"ID SIN"}); }

QM_METHODS_BEGIN(FormT4A_OAS_, FormData)
    QM_CAL(box12_cal)
QM_METHODS_END

// The person's social insurance number.
void FormT4A_OAS_::box12_cal() { storeIdSIN(); }

}  // namespace qm
