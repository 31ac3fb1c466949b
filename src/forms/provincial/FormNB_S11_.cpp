/*
 * Sets up a form that adds no fields or links, and names it before add_formData runs.
 */
#include "forms/provincial/FormNB_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormNB_S11_s::init() {
    FormBase::init();
    formName = "NB(S11)";
    internalField = !initAllForm;
    add_formData();
}

void FormNB_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormNB_S11_::add_internal_fields() {}

void FormNB_S11_s::add_internal_srcs() {}

}  // namespace qm
