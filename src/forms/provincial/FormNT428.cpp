#include "forms/provincial/FormNT428.h"
#include "model/Globals.h"
namespace qm {

void FormNT428s::init() {
    FormBase::init();
    add_formData();
}

void FormNT428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line54", fieldTypeMoney);  // Northwest Territories tax
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
