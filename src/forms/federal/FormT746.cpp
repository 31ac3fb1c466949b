#include "forms/federal/FormT746.h"
#include "model/Globals.h"
namespace qm {

void FormT746s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT746::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line11", fieldTypeMoney);
}

void FormT746::add_internal_fields() {}

void FormT746s::add_internal_srcs() {}

}  // namespace qm
