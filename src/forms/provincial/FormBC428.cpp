#include "forms/provincial/FormBC428.h"
namespace qm {

void FormBC428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line6040", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line69", fieldTypeMoney);  // British Columbia tax
}

}  // namespace qm
