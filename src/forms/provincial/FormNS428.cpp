#include "forms/provincial/FormNS428.h"
#include "forms/FormHelpers.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
constexpr double childAmount = 100;  // a month of a child under 6, not prorated
constexpr Form428::ChildrenChart children{"_month1", "total_month", false};
}  // namespace

void FormNS428::add_fields() {
    Form428::add_fields();
    pageNum = 1;
    new_field("line6372", fieldTypeNumber, subTypeNone, 0);  // months of the children's table
    new_field("line6228", fieldTypeMoney, subTypeNone, -1, "0");  // Nova Scotia credit
    new_field("line82", fieldTypeMoney);  // Nova Scotia tax
    // The children's table behind line 5823.
    pageNum = 3;
    new_field("line6195", fieldTypeMoney, subTypeNone, -1, "0");
    declareChildren(children);
}

void FormNS428s::add_own_srcs() {
    links(*this, "line6372", {"total_month"});
    links(*this, "line5823", {"line6372"});
    Form428::linkChildren(*this, children);
}

QM_PROVINCE_METHODS_BEGIN(FormNS428, Form428, "NS")
    QM_CAL(line6372_cal)
    QM_CAL(line5823_cal)
    QM_CAL(total_month_cal)
QM_METHODS_END

// Line 6372: the months of the children's table.
void FormNS428::line6372_cal() { setResult(val("total_month")); }
// Line 5823: 100 for each month of a child.
void FormNS428::line5823_cal() { setResult(val("line6372") * childAmount); }
// The months of the five rows.
void FormNS428::total_month_cal() { setResult(childMonths(children)); }

}  // namespace qm
