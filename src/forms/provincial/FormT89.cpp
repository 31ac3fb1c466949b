/*
 * Sets up a one-page form with a single money field, created in add_fields and given no
 * calculation or source here.
 */
#include "forms/provincial/FormT89.h"
#include "model/Globals.h"
namespace qm {

void FormT89s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT89::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line3", fieldTypeMoney);  // Alberta credit
}

void FormT89::add_internal_fields() {}

void FormT89s::add_internal_srcs() {}

}  // namespace qm
