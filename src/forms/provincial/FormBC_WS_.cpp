/*
 * Names the worksheet after the base setup and before add_formData, and puts its fields on page 1.
 */
#include "forms/provincial/FormBC_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormBC_WS_s::init() {
    FormBase::init();
    formName = "BC(WS)";
    internalField = !initAllForm;
    add_formData();
}

void FormBC_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormBC_WS_::add_internal_fields() {}

void FormBC_WS_s::add_internal_srcs() {}

}  // namespace qm
