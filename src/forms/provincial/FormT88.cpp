/*
 * Sets up a form on page 1 that declares no fields, internal whenever initAllForm is off.
 */
#include "forms/provincial/FormT88.h"
#include "model/Globals.h"
namespace qm {

void FormT88s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT88::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT88::add_internal_fields() {}

void FormT88s::add_internal_srcs() {}

}  // namespace qm
