/*
 * Sets up the ON(WS) form, leaving its fields to FormData::add_fields().
 */
#include "forms/provincial/FormON_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormON_WS_s::init() {
    FormBase::init();
    formName = "ON(WS)";
    // The negation of initAllForm, fixed before add_formData().
    internalField = !initAllForm;
    add_formData();
}

void FormON_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormON_WS_::add_internal_fields() {}

void FormON_WS_s::add_internal_srcs() {}

}  // namespace qm
