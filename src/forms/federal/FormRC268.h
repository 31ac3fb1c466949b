// RC268: Employee Contributions to a United States Retirement Plan - Cross-Border Commuters.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC268 : public FormData {
    QM_FORM_METHODS(FormRC268)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line5125_cal();
    void part1_line4_cal();
    void part1_line5_cal();
    void part1_line6_cal();
    void part1_line7_cal();
    void part2_line3_cal();
    void part2_line5_cal();
    void part2_line6_cal();
    void line5123_cal();
};
class FormRC268s : public FormTypeOf<FormRC268> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
