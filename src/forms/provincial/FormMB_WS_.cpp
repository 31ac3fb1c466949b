/*
 * Sets up a worksheet with the base fields alone on page 1, its name set before add_formData runs.
 */
#include "forms/provincial/FormMB_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormMB_WS_s::init() {
    FormBase::init();
    formName = "MB(WS)";
    internalField = !initAllForm;
    add_formData();
}

void FormMB_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormMB_WS_::add_internal_fields() {}

void FormMB_WS_s::add_internal_srcs() {}

}  // namespace qm
