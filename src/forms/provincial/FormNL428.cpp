#include "forms/provincial/FormNL428.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormNL428s::init() {
    FormBase::init();
    formName = "NL428";
    add_formData();
}

void FormNL428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line80", fieldTypeMoney);  // Newfoundland and Labrador tax
    pageNum = 2;
    new_field("line6176", fieldTypeMoney);
    pageNum = 3;
    new_field("line6186", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's amount
    pageNum = 1;
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
    new_field("line83", fieldTypeMoney);  // low-income reduction left over
    new_field("line6187", fieldTypeMoney);  // one claim per couple
}

void FormNL428s::add_cal_srcs() {
    add_field_src("line6186", "line83");
}

QM_METHODS_BEGIN(FormNL428, FormData)
    QM_CAL(line6186_cal)
QM_METHODS_END

// Line 6186: the spouse's low-income reduction left over, their line 83.
void FormNL428::line6186_cal() { setResult(fieldValue("line83").doubleValue()); }

}  // namespace qm
