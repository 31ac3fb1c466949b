#include "forms/provincial/FormMB428.h"
#include "model/Globals.h"
namespace qm {

void FormMB428s::init() {
    FormBase::init();
    formName = "MB428";
    add_formData();
}

void FormMB428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line65", fieldTypeMoney);  // Manitoba tax
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
