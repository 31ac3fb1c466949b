#include "forms/provincial/FormPE428.h"
#include "model/Access.h"
namespace qm {

void FormPE428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line6342", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's amount
    new_field("line6338", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line6339", fieldTypeMoney);  // one claim per couple
    new_field("line77", fieldTypeMoney);  // Prince Edward Island tax
    new_field("line80", fieldTypeMoney);  // low-income reduction left over
}

void FormPE428s::add_own_srcs() {
    add_field_src("line6342", "line80");
}

QM_PROVINCE_METHODS_BEGIN(FormPE428, Form428, "PE")
    QM_CAL(line6342_cal)
QM_METHODS_END

// Line 6342: the spouse's low-income reduction left over, their line 80.
void FormPE428::line6342_cal() { setResult(fieldValue("line80").doubleValue()); }

}  // namespace qm
