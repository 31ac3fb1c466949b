/*
 * Sets up the T1232 form, which declares nothing beyond the base fields.
 */
#include "forms/provincial/FormT1232.h"
#include "model/Globals.h"
namespace qm {

void FormT1232s::init() {
    FormBase::init();
    // Assigned after the base init(), so this value stands.
    internalField = !initAllForm;
    add_formData();
}

void FormT1232::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1232::add_internal_fields() {}

void FormT1232s::add_internal_srcs() {}

}  // namespace qm
