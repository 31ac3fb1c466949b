// S10: EI and PPIP Premiums.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Splits the premium on self-employment earnings into a deductible part and a capped credit, then
// works out the premium on employment income from outside Quebec and the EI premiums deducted in
// excess.
class FormS10 : public FormData {
    QM_FORM_METHODS(FormS10)
public:
    void add_fields() override;
    // Replaces the initial 0 in line2 and line12; with a ceiling of 0, line4 and line14 would be 0
    // and no premium would result.
    void init_value() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line379_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_1_cal();
    void line6_cal();
    void line7_1_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_1_cal();
    void line10_cal();
    void line377_cal();
    void line380_cal();
    void line14_1_cal();
    void line14_cal();
    void line15_cal();
    void line16_1_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_1_cal();
    void line21_cal();
};
class FormS10s : public FormTypeOf<FormS10> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
