/*
 * Sets up the T1256 form with the base fields and nothing internal.
 */
#include "forms/provincial/FormT1256.h"
#include "model/Globals.h"
namespace qm {

void FormT1256s::init() {
    FormBase::init();
    // If initAllForm is true, this becomes false.
    internalField = !initAllForm;
    add_formData();
}

void FormT1256::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1256::add_internal_fields() {}

void FormT1256s::add_internal_srcs() {}

}  // namespace qm
