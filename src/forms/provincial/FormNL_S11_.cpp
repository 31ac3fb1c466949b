/*
 * Sets up the NL(S11) form, which declares no fields beyond those of FormData.
 */
#include "forms/provincial/FormNL_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormNL_S11_s::init() {
    FormBase::init();
    formName = "NL(S11)";
    // Set before add_formData(), as is the name.
    internalField = !initAllForm;
    add_formData();
}

void FormNL_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormNL_S11_::add_internal_fields() {}

void FormNL_S11_s::add_internal_srcs() {}

}  // namespace qm
