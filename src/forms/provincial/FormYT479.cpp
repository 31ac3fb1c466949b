/*
 * Sets up a one-page form with two money fields; init leaves internalField as FormBase::init left
 * it.
 */
#include "forms/provincial/FormYT479.h"
#include "model/Globals.h"
namespace qm {

void FormYT479s::init() {
    FormBase::init();
    add_formData();
}

void FormYT479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line28", fieldTypeMoney);  // Yukon credits
    new_field("line6387", fieldTypeMoney);
}

}  // namespace qm
