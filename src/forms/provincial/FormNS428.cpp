#include "forms/provincial/FormNS428.h"
#include "model/Globals.h"
namespace qm {

void FormNS428s::init() {
    FormBase::init();
    formName = "NS428";
    add_formData();
}

void FormNS428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line82", fieldTypeMoney);  // Nova Scotia tax
    new_field("line6228", fieldTypeMoney, subTypeNone, -1, "0");  // Nova Scotia credit
    pageNum = 3;
    new_field("line6195", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
