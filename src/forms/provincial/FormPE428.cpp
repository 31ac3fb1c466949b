#include "forms/provincial/FormPE428.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormPE428s::init() {
    FormBase::init();
    formName = "PE428";
    add_formData();
}

void FormPE428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line77", fieldTypeMoney);  // Prince Edward Island tax
    pageNum = 2;
    new_field("line6342", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's amount
    pageNum = 1;
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
    new_field("line80", fieldTypeMoney);  // low-income reduction left over
    new_field("line6339", fieldTypeMoney);  // one claim per couple
}

void FormPE428s::add_cal_srcs() {
    add_field_src("line6342", "line80");
}

QM_METHODS_BEGIN(FormPE428, FormData)
    QM_CAL(line6342_cal)
QM_METHODS_END

// Line 6342: the spouse's low-income reduction left over, their line 80.
void FormPE428::line6342_cal() { setResult(fieldValue("line80").doubleValue()); }

}  // namespace qm
