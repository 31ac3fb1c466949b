#include "forms/federal/FormT1223.h"
#include "model/Globals.h"
namespace qm {

void FormT1223s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1223::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line231", fieldTypeMoney);  // clergy residence deduction
}

void FormT1223::add_internal_fields() {}

void FormT1223s::add_internal_srcs() {}

}  // namespace qm
