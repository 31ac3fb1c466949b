/*
 * Sets up the NT worksheet, adding nothing to the fields of FormData.
 */
#include "forms/provincial/FormNT_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormNT_WS_s::init() {
    FormBase::init();
    // Reads the global once, before add_formData() runs.
    internalField = !initAllForm;
    add_formData();
}

void FormNT_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormNT_WS_::add_internal_fields() {}

void FormNT_WS_s::add_internal_srcs() {}

}  // namespace qm
