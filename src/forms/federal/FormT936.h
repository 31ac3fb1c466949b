// T936: Calculation of Cumulative Net Investment Loss.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT936 : public FormData {
    QM_FORM_METHODS(FormT936)
public:
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line2_cal();
    void line251_cal();
    void line5_cal();
    void line7_cal();
    void lineA_1_cal();
    void lineA_cal();
    void line8_cal();
    void line9_cal();
    void line6810_cal();
    void line13_cal();
    void lineB_1_cal();
    void lineB_cal();
    void line14_cal();
    void line15_cal();
    void line16_1_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_1_cal();
    void line19_cal();
    void lineC_cal();
    void chartA_line1_cal();
    void chartA_line2_cal();
    void chartA_line3_cal();
    void chartA_line4_cal();
    void chartA_line5_cal();
    void chartA_line6_cal();
    void chartA_line7_cal();
    void chartA_line8_cal();
    void chartA_line9_cal();
    void chartA_line10_cal();
    void chartA_line11_cal();
    void chartA_line12_cal();
    void line5365_cal();
    void chartA_line14_cal();
    void chartA_line15_cal();
};
class FormT936s : public FormTypeOf<FormT936> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
