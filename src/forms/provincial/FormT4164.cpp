/*
 * Sets up a form whose two internal hooks are empty, leaving just page 1 and the internalField
 * flag.
 */
#include "forms/provincial/FormT4164.h"
#include "model/Globals.h"
namespace qm {

void FormT4164s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT4164::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT4164::add_internal_fields() {}

void FormT4164s::add_internal_srcs() {}

}  // namespace qm
