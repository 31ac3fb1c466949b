// T657: Calculation of Capital Gains Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Holds the fields, starting values, checks and line calculations of one form, while FormT657s
// below sets up the form type and its calculation sources. The calculation methods return nothing,
// so a result reaches other lines only through stored state, not a return value.
class FormT657 : public FormData {
    QM_FORM_METHODS(FormT657)
public:
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    // The result is a number, not a yes or no: FormT691 returns 0 when a printed line is non-zero
    // and -1 otherwise.
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line2_1_cal();
    void line2_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_1_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_1_cal();
    void line10_cal();
    void line_a_cal();
    void line_b_cal();
    void line11_1_cal();
    void line11_cal();
    void line12_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();
    void line22_cal();
    void line23_1_cal();
    void line23_cal();
    void line26_cal();
    void line27_cal();
    void line28_cal();
    void line30_1_cal();
    void line30_cal();
    void line31_cal();
    void chart2_line_c_cal();
    void chart2_line_e_cal();
    void chart2_line_g_cal();
    void chart2_line_i_cal();
    void chart2_line_k_cal();
    void line33_cal();
    void line34_1_cal();
    void line34_cal();
    void line35_0_cal();
    void line35_1_cal();
    void line35_2_cal();
    void line35_3_cal();
    void line35_4_cal();
    void line35_5_cal();
    void line35_cal();
    void line36_cal();
    void line37_1_cal();
    void line37_cal();
    void line39_cal();
    void line40_1_cal();
    void line40_cal();
    void line41_cal();
    void line42_cal();
    void line43_1_cal();
    void line43_cal();
    void line44_cal();
    void line45_cal();
    void line46_cal();
    void line47_cal();
    // One method serves a whole column, so the caller must say which row to work out.
    void colE_line_cal(int row);
    void colF_line_cal(int row);
    void colG_line_cal(int row);
};
class FormT657s : public FormTypeOf<FormT657> {
public:
    void init() override;
    // In FormT691s this override names the fields that feed a line, so keep links and calculations
    // in step.
    void add_cal_srcs() override;
};
}  // namespace qm
