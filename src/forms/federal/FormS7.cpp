#include "forms/federal/FormS7.h"
#include "model/Globals.h"
namespace qm {

void FormS7s::init() {
    FormBase::init();
    formName = "S7";
    add_formData();
}

void FormS7::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line208", fieldTypeMoney);  // RRSP deduction
    new_field("field129", fieldTypeMoney);
    new_field("line14", fieldTypeMoney);  // contributions carried forward
}

}  // namespace qm
