/*
 * Sets up the T1256_1 form, which takes its fields from FormData alone.
 */
#include "forms/provincial/FormT1256_1.h"
#include "model/Globals.h"
namespace qm {

void FormT1256_1s::init() {
    FormBase::init();
    internalField = !initAllForm;
    // Runs once the flag above is set.
    add_formData();
}

void FormT1256_1::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1256_1::add_internal_fields() {}

void FormT1256_1s::add_internal_srcs() {}

}  // namespace qm
