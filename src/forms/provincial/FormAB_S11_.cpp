/*
 * Sets up a form whose copies add no fields beyond those of FormData and stand on page 1.
 */
#include "forms/provincial/FormAB_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormAB_S11_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormAB_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormAB_S11_::add_internal_fields() {}

void FormAB_S11_s::add_internal_srcs() {}

}  // namespace qm
