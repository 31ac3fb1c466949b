#include "forms/statements/FormMotor.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/statements/StatementBlocks.h"
#include "model/Globals.h"

namespace qm {

void FormMotors::init() { FormBaseChild::init(); }

void FormMotor::add_fields() {
    FormDataChild::add_fields();
    pageNum = 0;
    new_field("parent_motor_expense", fieldTypeMoney);
    pageNum = 1;
    declareMotorCharts(*this, false);
}

// Links of the copy being attached: its charts, and its total to the parent.
void FormMotors::add_cal_srcs() {
    linkMotorCharts(*this, false);
    links(*this, "parent_motor_expense", {"chartA_line15"});
}

QM_METHODS_BEGIN(FormMotor, FormDataChild)
    QM_CAL(parent_motor_expense_cal)
    addMotorCharts(t);
QM_METHODS_END

// Chart A line 15 into the statement's motor_expense (the field itself stays empty).
void FormMotor::parent_motor_expense_cal() { storeInParent(*this, "motor_expense", val("chartA_line15")); }

void FormMotor::writeParent() {
    if (FieldData* f = field("parent_motor_expense")) f->calculate();
}

void FormMotor::init_value() { startLeasePeriod(*this); }

int FormMotor::printNum() {
    FieldData* total = field("chartA_line15");
    return total && total->numValue != 0 ? 0 : -1;
}

// Detaching a child copy: the motor vehicle expenses it fed into its parent copy go back to 0.
void FormMotors::delete_formData(FormData* child) { detachChild(*this, child, {"motor_expense"}); }

}  // namespace qm
