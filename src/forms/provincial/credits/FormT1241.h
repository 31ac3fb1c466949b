// T1241: Manitoba Mineral Exploration Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1241 : public FormData {
    QM_FORM_METHODS(FormT1241)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line2_cal();
    void line6885_cal();
    void line6885_1_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
};
class FormT1241s : public FormTypeOf<FormT1241> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
