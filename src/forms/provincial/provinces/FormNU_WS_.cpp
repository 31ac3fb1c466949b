#include "forms/provincial/provinces/FormNU_WS_.h"

namespace qm {

// Two results of a cost of living table the worksheet keeps for the page;
// nothing works them out and no form reads them.
void FormNU_WS_::add_own_public_fields() {
    pageNum = 3;
    new_field("line6390_col1_line7", fieldTypeMoney);
    new_field("line6390_col2_line7", fieldTypeMoney);
}

}  // namespace qm
