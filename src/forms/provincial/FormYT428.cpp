#include "forms/provincial/FormYT428.h"
#include "model/Globals.h"
namespace qm {

void FormYT428s::init() {
    FormBase::init();
    add_formData();
}

void FormYT428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line75", fieldTypeMoney);  // Yukon tax
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
