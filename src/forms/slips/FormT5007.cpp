/*
 * Sets up the statement of benefits: fields for entry, a box 12 stored from the identification
 * form's number, and one check on the percentage in box 14. No amounts are calculated from the
 * benefits in boxes 10 and 11.
 */
#include "forms/slips/FormT5007.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

void FormT5007s::init() {
    FormBase::init();
    add_formData();
}

void FormT5007::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box10", fieldTypeMoney);  // workers' compensation benefits
    new_field("box11", fieldTypeMoney);  // social assistance payments
    new_field("box12", fieldTypeSIN);
    new_field("box13", fieldTypeText);
    new_field("box14", fieldTypePercent, subTypeNone, 2);
    for (const char* f : {"recipient_last_name", "recipient_first_name", "recipient_initials"}) new_field(f, fieldTypeText);
    for (int i = 1; i <= 6; ++i) new_field(format("payer_name%d", i), fieldTypeText);
}

void FormT5007s::add_cal_srcs() { links(*this, "box12", {"ID SIN"}); }

QM_METHODS_BEGIN(FormT5007, FormData)
    QM_CAL(box12_cal)
QM_METHODS_END

// Box 12: the person's social insurance number.
void FormT5007::box12_cal() { storeIdSIN(); }

bool FormT5007::form_validate(FieldData* entered) {
    if (entered->fieldName == "box14" && enteredAmount() < 1) {
        setMsgBox("Box 14 can't be less than 1%%.");
        return false;
    }
    return true;
}

}  // namespace qm
