#include "forms/provincial/FormBC428.h"
#include "model/Globals.h"
namespace qm {

void FormBC428s::init() {
    FormBase::init();
    formName = "BC428";
    add_formData();
}

void FormBC428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line69", fieldTypeMoney);  // British Columbia tax
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
