/*
 * Sets up the ON(S11) form with the fields of FormData and none added.
 */
#include "forms/provincial/FormON_S11_.h"
#include "model/Globals.h"
namespace qm {

void FormON_S11_s::init() {
    FormBase::init();
    // Parentheses can't stand in a class name.
    formName = "ON(S11)";
    internalField = !initAllForm;
    add_formData();
}

void FormON_S11_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormON_S11_::add_internal_fields() {}

void FormON_S11_s::add_internal_srcs() {}

}  // namespace qm
