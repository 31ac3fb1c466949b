/*
 * Registers the NS(S11) form and gives its data the base fields alone.
 */
#include "forms/provincial/FormNS_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormNS_S11_s::init() {
    FormBase::init();
    formName = "NS(S11)";
    // True just when initAllForm is false at this moment.
    internalField = !initAllForm;
    add_formData();
}

void FormNS_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormNS_S11_::add_internal_fields() {}

void FormNS_S11_s::add_internal_srcs() {}

}  // namespace qm
