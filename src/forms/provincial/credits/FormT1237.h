// T1237: Saskatchewan Farm and Small Business Capital Gains Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1237 : public FormData {
    QM_FORM_METHODS(FormT1237)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line2_cal();
    void line3_cal();
    void line4_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line14_cal();
    void line15_cal();
    void line16_1_cal();
    void line16_cal();
    void line17_cal();
    void line25_cal();
    void line26_cal();
    void line28_1_cal();
    void line28_cal();
    void line29_cal();
    void line30_cal();
    void line31_cal();
    void line32_cal();
};
class FormT1237s : public FormTypeOf<FormT1237> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
