/*
 * Sets up a credits form with money and text fields on page 1 and no calculation.
 */
#include "forms/provincial/FormMB479.h"
#include "model/Globals.h"
namespace qm {

void FormMB479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormMB479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line56", fieldTypeMoney);  // Manitoba credits
    new_field("line7", fieldTypeMoney);
    // The three 6089 fields hold text, so they cannot be treated as amounts like the lines around
    // them.
    new_field("line6089", fieldTypeText);
    new_field("line6089_1", fieldTypeText);
    new_field("line6089_2", fieldTypeText);
    new_field("line6114", fieldTypeMoney);
}

void FormMB479::add_internal_fields() {}

void FormMB479s::add_internal_srcs() {}

}  // namespace qm
