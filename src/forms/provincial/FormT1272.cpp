/*
 * Sets up the T1272 form, which adds a single money field, line6177, to the base fields.
 */
#include "forms/provincial/FormT1272.h"
#include "model/Globals.h"
namespace qm {

void FormT1272s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1272::add_fields() {
    FormData::add_fields();
    // Set before line6177 is declared.
    pageNum = 1;
    new_field("line6177", fieldTypeMoney);
}

void FormT1272::add_internal_fields() {}

void FormT1272s::add_internal_srcs() {}

}  // namespace qm
