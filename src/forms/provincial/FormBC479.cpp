/*
 * Sets up a credits form with two money fields on page 1 and no calculation.
 */
#include "forms/provincial/FormBC479.h"
#include "model/Globals.h"
namespace qm {

void FormBC479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormBC479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line23", fieldTypeMoney);  // British Columbia credits
    new_field("line6033", fieldTypeMoney, subTypeNone, -1, "0");
}

void FormBC479::add_internal_fields() {}

void FormBC479s::add_internal_srcs() {}

}  // namespace qm
