#include "forms/slips/FormT4A_P_.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

void FormT4A_P_s::init() {
    FormBase::init();
    add_formData();
}

void FormT4A_P_::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("exemptMonth", fieldTypeNumber);  // months of disability benefits
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box20", fieldTypeMoney);   // taxable CPP benefits
    new_field("box21", fieldTypeNumber);  // number of months for disability benefits
    new_field("box22", fieldTypeMoney);   // income tax deducted
    new_field("box12", fieldTypeSIN);
    new_field("box13", fieldTypeText);
    new_field("box14", fieldTypeMoney);  // retirement benefit
    new_field("box15", fieldTypeMoney);  // survivor benefit
    new_field("box16", fieldTypeMoney);  // disability benefit
    new_field("box17", fieldTypeMoney);  // child benefit
    new_field("box18", fieldTypeMoney);  // death benefit
    new_field("benefit_number", fieldTypeText);
    for (int i = 1; i <= 8; ++i) new_field(format("recipient%d", i), fieldTypeText);
}

void FormT4A_P_s::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    links(*this, "exemptMonth", {"box14", "box16", "box21"});
}

QM_METHODS_BEGIN(FormT4A_P_, FormData)
    QM_CAL(exemptMonth_cal)
    QM_CAL(box12_cal)
QM_METHODS_END

// Months of disability benefits, when there is a retirement or disability benefit.
void FormT4A_P_::exemptMonth_cal() {
    if (val("box14") == 0 && val("box16") == 0) return setResult0(0);
    setResult(val("box21"));
}

// Box 12: the person's social insurance number.
void FormT4A_P_::box12_cal() { storeIdSIN(); }

bool FormT4A_P_::form_validate(FieldData* entered) {
    const std::string_view name = entered->fieldName;
    const char* sumMessage = "Box 20 must be greater than or equal to the sum of box 14 and box 16.";
    double x = enteredAmount();
    if (name == "box21" && x > 12) {
        setMsgBox("Box 21 can't be greater than 12.");
        return false;
    }
    if ((name == "box20" && copyNum(*this, "box14") + copyNum(*this, "box16") > x) ||
        (name == "box14" && x + copyNum(*this, "box16") > copyNum(*this, "box20")) ||
        (name == "box16" && copyNum(*this, "box14") + x > copyNum(*this, "box20"))) {
        setMsgBox(sumMessage);
        return false;
    }
    return true;
}

}  // namespace qm
