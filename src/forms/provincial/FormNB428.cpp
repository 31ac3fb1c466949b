#include "forms/provincial/FormNB428.h"
#include "model/Access.h"
namespace qm {

void FormNB428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line6156", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's amount
    pageNum = 3;
    new_field("line6157", fieldTypeMoney, subTypeNone, 0);  // basic reduction claimed, one claim per couple
    new_field("line6155", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line77", fieldTypeMoney);  // New Brunswick tax
    new_field("line80", fieldTypeMoney);  // low-income reduction left over
}

void FormNB428s::add_own_srcs() {
    add_field_src("line6156", "line80");
}

QM_PROVINCE_METHODS_BEGIN(FormNB428, Form428, "NB")
    QM_CAL(line6156_cal)
QM_METHODS_END

// Line 6156: the spouse's low-income reduction left over, their line 80.
void FormNB428::line6156_cal() { setResult(fieldValue("line80").doubleValue()); }

}  // namespace qm
