/*
 * Sets up a worksheet that keeps to the base fields on page 1, named ahead of the add_formData
 * call.
 */
#include "forms/provincial/FormNB_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormNB_WS_s::init() {
    FormBase::init();
    formName = "NB(WS)";
    internalField = !initAllForm;
    add_formData();
}

void FormNB_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormNB_WS_::add_internal_fields() {}

void FormNB_WS_s::add_internal_srcs() {}

}  // namespace qm
