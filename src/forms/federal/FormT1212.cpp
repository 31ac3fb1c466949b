#include "forms/federal/FormT1212.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

void FormT1212s::init() {
    FormBase::init();
    add_formData();
}

void FormT1212::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("tax_year", fieldTypeText);
    new_field("line1", fieldTypeMoney);
    new_field("line6520", fieldTypeMoney, subTypeNone, 0);
    new_field("line3", fieldTypeMoney);
    new_field("line6521", fieldTypeMoney, subTypeNone, 0);  // deferred benefit included in income this year
    new_field("line6522", fieldTypeMoney, subTypeNone, 0);
}

void FormT1212s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line6520", {"T4 box53"});
    links(t, "line3", {"line1", "line6520"});
    links(t, "line6522", {"line3", "line6521"});
}

QM_METHODS_BEGIN(FormT1212, FormData)
    QM_CAL(line6520_cal)
    QM_CAL(line3_cal)
    QM_CAL(line6522_cal)
QM_METHODS_END

// Line 6520: benefits deferred this year (box 53 of the T4 slips).
void FormT1212::line6520_cal() { setResult(fieldSumValue("box53", "T4")); }
// Line 3: the deferred balance, last year's plus this year's.
void FormT1212::line3_cal() { setResult(val("line1") + val("line6520")); }
// Line 6522: the balance left after the amount included in income.
void FormT1212::line6522_cal() { setResult(pos(val("line3") - val("line6521"))); }

// The deferred amount included in income follows a disposition entered on Schedule 3.
bool FormT1212::form_validate(FieldData* field) {
    if (field->fieldName != "line6521") return true;
    if (getFieldValue("line131", "S3").doubleValue() == 0 && getFieldValue("line132", "S3").doubleValue() == 0) {
        setMsgBox("First enter lines 131 and 132 in Schedule 3.");
        return false;
    }
    return true;
}

int FormT1212::printNum() { return field("line3")->numValue != 0 ? 0 : -1; }

}  // namespace qm
