#include "forms/provincial/FormON428.h"
#include "model/Globals.h"
namespace qm {

void FormON428s::init() {
    FormBase::init();
    formName = "ON428";
    add_formData();
}

void FormON428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line69", fieldTypeMoney);  // Ontario tax
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
