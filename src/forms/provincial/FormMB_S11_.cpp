/*
 * Sets up a form with no lines of its own, named between the base setup and add_formData.
 */
#include "forms/provincial/FormMB_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormMB_S11_s::init() {
    FormBase::init();
    formName = "MB(S11)";
    internalField = !initAllForm;
    add_formData();
}

void FormMB_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormMB_S11_::add_internal_fields() {}

void FormMB_S11_s::add_internal_srcs() {}

}  // namespace qm
