/*
 * Sets up the T1129 form and declares its one own field, the money amount line6.
 */
#include "forms/provincial/FormT1129.h"
#include "model/Globals.h"
namespace qm {

void FormT1129s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1129::add_fields() {
    // Runs first, so line6 follows the base fields.
    FormData::add_fields();
    pageNum = 1;
    new_field("line6", fieldTypeMoney);  // Newfoundland and Labrador credit
}

void FormT1129::add_internal_fields() {}

void FormT1129s::add_internal_srcs() {}

}  // namespace qm
