// RPP: Registered Pension Plan Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
// One worksheet. The lines without a method below, such as line4, line5, line8_1, line12 and
// line21, are the inputs of the calculation.
class FormRPP : public FormData {
    QM_FORM_METHODS(FormRPP)
public:
    void add_fields() override;
    // Fills line7, line15 and line24, which no calculation method sets.
    void init_value() override;
    int printNum() override { return -1; }  // a worksheet of the program: never printed
    // Calculation methods, in line order.
    void line1_cal();
    void line2_cal();
    // The three block results, line11, line20 and line30, build on this one or on each other, so a
    // change to an early method can reach line35 by several paths.
    void line3_cal();
    void line6_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line14_1_cal();
    void line14_cal();
    void line16_cal();
    void line17_cal();
    void line18_1_cal();
    void line18_cal();
    void line19_1_cal();
    void line19_cal();
    void line20_cal();
    void line23_1_cal();
    void line23_cal();
    void line25_cal();
    void line26_cal();
    void line27_cal();
    void line28_1_cal();
    void line28_cal();
    void line29_1_cal();
    void line29_cal();
    void line30_cal();
    void line31_cal();
    void line32_cal();
    void line33_cal();
    void line34_cal();
    void line35_cal();
};
class FormRPPs : public FormTypeOf<FormRPP> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
