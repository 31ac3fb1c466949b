// T1172: Additional Tax on Accumulated Income Payments from RESPs.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1172 : public FormData {
    QM_FORM_METHODS(FormT1172)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    // Calculation methods, in line order.
    void first_name_cal();
    void last_name_cal();
    void SIN_cal();
    void line6827_cal();
    void line2_cal();
    void line3_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line10_cal();
    void line6828_cal();
    void line13_cal();
    void line14_cal();
    void line16_cal();
};
class FormT1172s : public FormTypeOf<FormT1172> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
