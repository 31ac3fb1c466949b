/*
 * Stores a T101 slip as it is typed: identification texts, money boxes, the recipient's name, five
 * corporation name lines and the marks for the kind of slip. It declares no calculations and no
 * links between fields, so a box keeps its entry and a change to one leaves the others alone.
 */
#include "forms/slips/FormT101.h"

#include "model/Globals.h"

namespace qm {

void FormT101s::init() {
    FormBase::init();
    add_formData();
}

void FormT101::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"recipient_id", "effective_year", "effective_month", "effective_day", "id_number"})
        new_field(f, fieldTypeText);
    for (const char* b : {"box120", "box121", "box124", "box125", "box130", "box128", "box129", "box141", "box143",
                          "box144", "box145"})
        new_field(b, fieldTypeMoney);
    new_field("recipient_name", fieldTypeText);
    for (int i = 1; i <= 5; ++i) new_field(format("corporation_name%d", i), fieldTypeText);
    // Reasons for an amended slip (not exclusive; stored only).
    for (const char* f : {"original", "reduction", "reclassification", "reduction_reclassification", "other_reason",
                          "duplicate"})
        new_field(f, fieldTypeText);
}

}  // namespace qm
