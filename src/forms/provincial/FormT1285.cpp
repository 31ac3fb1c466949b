/*
 * Sets up a one-page form that adds no fields, sources or calculations; internalField is the
 * inverse of initAllForm.
 */
#include "forms/provincial/FormT1285.h"
#include "model/Globals.h"
namespace qm {

void FormT1285s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1285::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1285::add_internal_fields() {}

void FormT1285s::add_internal_srcs() {}

}  // namespace qm
