// T2204: Employee Overpayment of CPP and EI.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2204 : public FormData {
    QM_FORM_METHODS(FormT2204)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void month_cal();
    // Writes the four part 1 maxima rather than a value of its own, whole or as month / 12 of the
    // year: a month of 6 gives half.
    void trigger_cal();
    void part1_line1_cal();
    void part1_line2_cal();
    void part1_line3_cal();
    void part1_line4_cal();
    void part1_line5_cal();
    void part1_line6_cal();
    void part1_line7_cal();
    void part1_line8_cal();
    void part1_line9_cal();
    void part1_line10_cal();
    void part1_line11_cal();
    void part1_line12_cal();
    void part1_line13_cal();
    void part1_line14_cal();
    void part2_line1_cal();
    void part2_line2_cal();
    void part2_line3_cal();
    void part2_line4_cal();
    void part2_line5_cal();
    void part2_line6_cal();
    void part2_line7_cal();
    void part2_line8_cal();
};
class FormT2204s : public FormTypeOf<FormT2204> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
