/*
 * Sets up a form with a page number but no fields; init settles internalField before it calls
 * add_formData.
 */
#include "forms/provincial/FormT1297.h"
#include "model/Globals.h"
namespace qm {

void FormT1297s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1297::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1297::add_internal_fields() {}

void FormT1297s::add_internal_srcs() {}

}  // namespace qm
