/*
 * Keeps the year, SIN and box 10 of an advance payments statement. Year and box 10 are plain
 * entries; the SIN is calculated, and linked to the SIN of the ID form as its source.
 */
#include "forms/slips/FormRC210.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormRC210s::init() {
    FormBase::init();
    add_formData();
}

void FormRC210::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("year", fieldTypeYear);
    new_field("SIN", fieldTypeSIN);
    new_field("box10", fieldTypeMoney);  // advance payments received
}

void FormRC210s::add_cal_srcs() { links(*this, "SIN", {"ID SIN"}); }

QM_METHODS_BEGIN(FormRC210, FormData)
    QM_CAL(SIN_cal)
QM_METHODS_END

// The person's social insurance number.
void FormRC210::SIN_cal() { storeIdSIN(); }

}  // namespace qm
