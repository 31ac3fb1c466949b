/*
 * Sets up the PE(WS) form without adding fields or sources to it.
 */
#include "forms/provincial/FormPE_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormPE_WS_s::init() {
    FormBase::init();
    formName = "PE(WS)";
    internalField = !initAllForm;
    add_formData();
}

void FormPE_WS_::add_fields() {
    FormData::add_fields();
    // Set after the base call, so this value stands.
    pageNum = 1;
}

void FormPE_WS_::add_internal_fields() {}

void FormPE_WS_s::add_internal_srcs() {}

}  // namespace qm
