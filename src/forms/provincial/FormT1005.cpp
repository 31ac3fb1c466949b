/*
 * Sets up the T1005 form, adding no fields to those of FormData.
 */
#include "forms/provincial/FormT1005.h"
#include "model/Globals.h"
namespace qm {

void FormT1005s::init() {
    FormBase::init();
    // False when initAllForm is true.
    internalField = !initAllForm;
    add_formData();
}

void FormT1005::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1005::add_internal_fields() {}

void FormT1005s::add_internal_srcs() {}

}  // namespace qm
