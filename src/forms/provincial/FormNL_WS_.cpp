/*
 * Sets up the NL(WS) form, whose page has just the fields FormData declares.
 */
#include "forms/provincial/FormNL_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormNL_WS_s::init() {
    FormBase::init();
    formName = "NL(WS)";
    internalField = !initAllForm;
    add_formData();
}

void FormNL_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

// Empty, and the base version isn't called.
void FormNL_WS_::add_internal_fields() {}

void FormNL_WS_s::add_internal_srcs() {}

}  // namespace qm
