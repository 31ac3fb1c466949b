/*
 * Sets up the PE(S11) form, whose data has the base fields and no more.
 */
#include "forms/provincial/FormPE_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormPE_S11_s::init() {
    FormBase::init();
    formName = "PE(S11)";
    // Must precede add_formData() to be set during it.
    internalField = !initAllForm;
    add_formData();
}

void FormPE_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormPE_S11_::add_internal_fields() {}

void FormPE_S11_s::add_internal_srcs() {}

}  // namespace qm
