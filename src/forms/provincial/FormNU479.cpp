/*
 * Sets up the NU479 form, whose single own field is a money line for the credits.
 */
#include "forms/provincial/FormNU479.h"
#include "model/Globals.h"
namespace qm {

void FormNU479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormNU479::add_fields() {
    FormData::add_fields();
    // Page for the field that follows.
    pageNum = 1;
    new_field("line27", fieldTypeMoney);  // Nunavut credits
}

void FormNU479::add_internal_fields() {}

void FormNU479s::add_internal_srcs() {}

}  // namespace qm
