// RC267: Employee Contributions to a United States Retirement Plan - Temporary Assignments.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC267 : public FormData {
    QM_FORM_METHODS(FormRC267)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line5124_cal();
    void part2_line1_cal();
    void line5123_cal();
};
class FormRC267s : public FormTypeOf<FormRC267> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
