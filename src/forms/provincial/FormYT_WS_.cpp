/*
 * Sets up a worksheet form on page 1 with no fields yet declared, internal unless initAllForm is
 * set.
 */
#include "forms/provincial/FormYT_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormYT_WS_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormYT_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormYT_WS_::add_internal_fields() {}

void FormYT_WS_s::add_internal_srcs() {}

}  // namespace qm
