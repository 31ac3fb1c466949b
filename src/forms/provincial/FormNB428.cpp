#include "forms/provincial/FormNB428.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormNB428s::init() {
    FormBase::init();
    formName = "NB428";
    add_formData();
}

void FormNB428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line77", fieldTypeMoney);  // New Brunswick tax
    pageNum = 2;
    new_field("line6156", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's amount
    pageNum = 1;
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
    new_field("line80", fieldTypeMoney);  // low-income reduction left over
    new_field("line6157", fieldTypeMoney);  // one claim per couple
}

void FormNB428s::add_cal_srcs() {
    add_field_src("line6156", "line80");
}

QM_METHODS_BEGIN(FormNB428, FormData)
    QM_CAL(line6156_cal)
QM_METHODS_END

// Line 6156: the spouse's low-income reduction left over, their line 80.
void FormNB428::line6156_cal() { setResult(fieldValue("line80").doubleValue()); }

}  // namespace qm
