/*
 * Sets up a worksheet with the base fields alone, on page 1, and no links or calculations of its
 * own.
 */
#include "forms/provincial/FormAB_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormAB_WS_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormAB_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormAB_WS_::add_internal_fields() {}

void FormAB_WS_s::add_internal_srcs() {}

}  // namespace qm
