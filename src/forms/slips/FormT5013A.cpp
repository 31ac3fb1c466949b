/*
 * Extends the T5013 slip with the boxes of T5013A through add_resource_boxes, which the inherited
 * add_fields calls midway; calculations and filing accessors are inherited, and the links come
 * from the shared addPartnershipSlipLinks.
 */
#include "forms/slips/FormT5013A.h"

#include "model/Globals.h"

namespace qm {

void FormT5013As::init() {
    FormBase::init();
    add_formData();
}

void FormT5013A::add_resource_boxes() {
    for (const char* b : {"box120", "box121", "box124", "box125", "box130", "box128", "box129", "box119"})
        new_field(b, fieldTypeMoney);
    for (const char* b : {"box141", "box143", "box144", "box145", "add_box26", "add_box27"})
        new_field(b, fieldTypeMoney, subTypeNegative);
    new_field("box150", fieldTypeNumber);
    for (const char* b : {"box151", "box152", "box153"}) new_field(b, fieldTypeMoney);
    for (const char* b : {"box154", "box155", "add_box37"}) new_field(b, fieldTypeMoney, subTypeNegative);
}

void FormT5013As::add_cal_srcs() { addPartnershipSlipLinks(*this); }

// Adds no entries because this class defines no calculations of its own.
QM_METHODS_BEGIN(FormT5013A, FormT5013)
QM_METHODS_END

}  // namespace qm
