/*
 * Sets up the ON479 form and declares its money and text fields over two pages.
 */
#include "forms/provincial/FormON479.h"
#include "model/Globals.h"
namespace qm {

void FormON479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormON479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line35", fieldTypeMoney);  // Ontario credits
    new_field("line6310", fieldTypeMoney, subTypeNone, 0);  // political contributions
    // pageNum is state that lasts between calls, so line6033 is declared under page 2 and the text
    // fields need the reset to 1.
    pageNum = 2;
    new_field("line6033", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    new_field("line6089", fieldTypeText);
    new_field("line6089_1", fieldTypeText);
    new_field("line6089_2", fieldTypeText);
}

void FormON479::add_internal_fields() {}

void FormON479s::add_internal_srcs() {}

}  // namespace qm
