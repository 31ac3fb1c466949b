// T1299: Manitoba Book Publishing Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1299 : public FormData {
    QM_FORM_METHODS(FormT1299)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line4_1_cal();
    void line4_cal();
    void line5_cal();
    void line8_1_cal();
    void line8_2_cal();
    void line8_3_cal();
    void line8_cal();
    void line9_cal();
    void line11_cal();
    void line13_cal();
    void line16_1_cal();
    void line16_cal();
    void line17_cal();
};
// Sets up the form and declares which lines feed each calculated line.
class FormT1299s : public FormTypeOf<FormT1299> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
