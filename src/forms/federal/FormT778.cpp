#include "forms/federal/FormT778.h"
#include "model/Globals.h"
namespace qm {

void FormT778s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT778::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line21_1", fieldTypeMoney);  // net income for the form
    new_field("line9", fieldTypeMoney);
    new_field("line25", fieldTypeMoney);
}

void FormT778::add_internal_fields() {}

void FormT778s::add_internal_srcs() {}

}  // namespace qm
