// T2205: Amounts from a Spousal RRSP or RRIF to Include in Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2205 : public FormData {
    QM_FORM_METHODS(FormT2205)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void your_name_cal();
    void your_SIN_cal();
    void line1_cal();
    void line3_1_cal();
    void line3_cal();
    void line6_1_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_1_cal();
    void line14_cal();
    void line17_1_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
};
class FormT2205s : public FormTypeOf<FormT2205> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
