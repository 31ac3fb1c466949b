// MOTOR: Motor Vehicle Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormMotor : public FormDataChild {
public:
    void add_fields() override;
};
class FormMotors : public ChildFormTypeOf<FormMotor> {
public:
    void init() override;
    void delete_formData(FormData* child) override;
};
}  // namespace qm
