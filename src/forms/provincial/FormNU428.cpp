#include "forms/provincial/FormNU428.h"
#include "model/Globals.h"
namespace qm {

void FormNU428s::init() {
    FormBase::init();
    add_formData();
}

void FormNU428::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6150", fieldTypeMoney);  // total non-refundable tax credits
    new_field("line52", fieldTypeMoney);  // Nunavut tax
    new_field("line5808", fieldTypeMoney);  // age amount
    new_field("line5844", fieldTypeMoney);  // disability amount
}

}  // namespace qm
