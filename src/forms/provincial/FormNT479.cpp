#include "forms/provincial/FormNT479.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormNT479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormNT479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6251", fieldTypeMoney);  // Northwest Territories credits
    new_field("line7", fieldTypeMoney);
    new_field("line6250", fieldTypeMoney);  // basic cost of living credit
    new_field("loop_line7", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the spouse's line 7
    new_field("line6248", fieldTypeMoney, subTypeNone, -1, "0", false, true);  // spouse's basic cost of living credit
}

void FormNT479::add_internal_fields() {}

void FormNT479s::add_cal_srcs() {
    // The spouse fields follow the other return from the start.
    add_field_src("loop_line7", "line7");
    add_field_src("line6248", "loop_line7");
    add_field_src("line6248", "line6250");
}

void FormNT479s::add_internal_srcs() {}

QM_METHODS_BEGIN(FormNT479, FormData)
    QM_CAL(loop_line7_cal)
    QM_CAL(line6248_cal)
QM_METHODS_END

// The spouse's line 7, which tells whether they claim the cost of living credit.
void FormNT479::loop_line7_cal() { setResult(fieldValue("line7").doubleValue()); }

// Line 6248: the spouse's basic cost of living credit, counted when the spouse's
// loop_line7 (this return's line 7) is claimed.
void FormNT479::line6248_cal() {
    if (fieldValue("loop_line7").doubleValue() != 0)
        setResult(fieldValue("line6250").doubleValue());
    else
        setResult0(0);
}

}  // namespace qm
