/*
 * Sets up a form with the base fields alone, giving it its name before add_formData runs.
 */
#include "forms/provincial/FormBC_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormBC_S11_s::init() {
    FormBase::init();
    formName = "BC(S11)";
    internalField = !initAllForm;
    add_formData();
}

void FormBC_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormBC_S11_::add_internal_fields() {}

void FormBC_S11_s::add_internal_srcs() {}

}  // namespace qm
