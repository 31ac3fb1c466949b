/*
 * Sets up the SK479 form, which adds one money field, line11, to those of FormData.
 */
#include "forms/provincial/FormSK479.h"
#include "model/Globals.h"
namespace qm {

void FormSK479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormSK479::add_fields() {
    FormData::add_fields();
    // Set before line11 is declared.
    pageNum = 1;
    new_field("line11", fieldTypeMoney);  // Saskatchewan credits
}

void FormSK479::add_internal_fields() {}

void FormSK479s::add_internal_srcs() {}

}  // namespace qm
