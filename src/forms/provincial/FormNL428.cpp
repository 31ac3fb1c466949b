#include "forms/provincial/FormNL428.h"
#include "model/Access.h"
namespace qm {

void FormNL428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line6175", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line6176", fieldTypeMoney);
    pageNum = 3;
    new_field("line6186", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's amount
    new_field("line6187", fieldTypeMoney);  // one claim per couple
    new_field("line80", fieldTypeMoney);  // Newfoundland and Labrador tax
    new_field("line83", fieldTypeMoney);  // low-income reduction left over
}

void FormNL428s::add_own_srcs() {
    add_field_src("line6186", "line83");
}

QM_PROVINCE_METHODS_BEGIN(FormNL428, Form428, "NL")
    QM_CAL(line6186_cal)
QM_METHODS_END

// Line 6186: the spouse's low-income reduction left over, their line 83.
void FormNL428::line6186_cal() { setResult(fieldValue("line83").doubleValue()); }

}  // namespace qm
