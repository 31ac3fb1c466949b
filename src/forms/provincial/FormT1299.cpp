/*
 * Sets up a fieldless form on page 1, which counts as internal except when initAllForm is set.
 */
#include "forms/provincial/FormT1299.h"
#include "model/Globals.h"
namespace qm {

void FormT1299s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1299::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1299::add_internal_fields() {}

void FormT1299s::add_internal_srcs() {}

}  // namespace qm
