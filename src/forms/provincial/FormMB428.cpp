#include "forms/provincial/FormMB428.h"
namespace qm {

void FormMB428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line6140", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line65", fieldTypeMoney);  // Manitoba tax
}

}  // namespace qm
