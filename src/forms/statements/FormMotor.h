// MOTOR: Motor Vehicle Expenses, a child form of a statement copy.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormMotor : public FormDataChild {
    QM_FORM_METHODS(FormMotor)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    void writeParent() override;

    // The chart A total into the parent copy's motor_expense.
    void parent_motor_expense_cal();
};
class FormMotors : public ChildFormTypeOf<FormMotor> {
public:
    void init() override;
    void add_cal_srcs() override;
    void delete_formData(FormData* child) override;
};
}  // namespace qm
