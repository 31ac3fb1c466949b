/*
 * Sets up the NU worksheet, which has the FormData fields and no others.
 */
#include "forms/provincial/FormNU_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormNU_WS_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormNU_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

// Overrides the base with no internal fields.
void FormNU_WS_::add_internal_fields() {}

void FormNU_WS_s::add_internal_srcs() {}

}  // namespace qm
