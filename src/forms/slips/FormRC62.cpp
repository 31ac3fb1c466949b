#include "forms/slips/FormRC62.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormRC62s::init() {
    FormBase::init();
    add_formData();
}

void FormRC62::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("year", fieldTypeYear);
    new_field("SIN", fieldTypeSIN);
    new_field("box10", fieldTypeMoney);  // benefit paid
    new_field("box12", fieldTypeMoney);  // benefit repaid
    for (int i = 1; i <= 10; ++i) {
        new_field(format("year%d1", i), fieldTypeYear);
        new_field(format("amount%d1", i), fieldTypeMoney);
        new_field(format("year%d2", i), fieldTypeYear);
        new_field(format("amount%d2", i), fieldTypeMoney);
    }
    for (int i = 1; i <= 9; ++i) new_field(format("recipient%d", i), fieldTypeText);  // name and address
}

void FormRC62s::add_cal_srcs() { links(*this, "SIN", {"ID SIN"}); }

QM_METHODS_BEGIN(FormRC62, FormData)
    QM_CAL(SIN_cal)
QM_METHODS_END

// The person's social insurance number.
void FormRC62::SIN_cal() { storeIdSIN(); }

}  // namespace qm
