/*
 * Sets up the NS(WS) form with no fields or sources of its own.
 */
#include "forms/provincial/FormNS_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormNS_WS_s::init() {
    FormBase::init();
    formName = "NS(WS)";
    internalField = !initAllForm;
    // Comes last, after the name and flag are set.
    add_formData();
}

void FormNS_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormNS_WS_::add_internal_fields() {}

void FormNS_WS_s::add_internal_srcs() {}

}  // namespace qm
