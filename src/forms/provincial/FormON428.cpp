#include "forms/provincial/FormON428.h"
#include "forms/FormHelpers.h"
namespace qm {

void FormON428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line69", fieldTypeMoney);  // Ontario tax
}

// The page fields of the medical expenses only Ontario allows.
void FormON428::add_own_credit_fields() {
    for (const char* f : {"cost_of_attendant_care", "van_adapted_for_wheelchair", "moving_expense_for_patient"})
        new_field(f, fieldTypeMoney);
}

void FormON428s::add_own_srcs() {
    links(*this, "line5868", {"MEDICAL ONcost", "MEDICAL ONvan", "MEDICAL ONmoving"});
}

// Line 5868: medical expenses, with the Ontario expenses of the medical form.
void FormON428::line5868_cal() {
    setResult(val("line330", "S1") + fieldSumValue("ONcost", "MEDICAL") + fieldSumValue("ONvan", "MEDICAL") +
              fieldSumValue("ONmoving", "MEDICAL"));
}

}  // namespace qm
