#include "forms/federal/FormT929.h"
#include "model/Globals.h"
namespace qm {

void FormT929s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT929::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line11", fieldTypeMoney);  // disability supports deduction
}

void FormT929::add_internal_fields() {}

void FormT929s::add_internal_srcs() {}

}  // namespace qm
