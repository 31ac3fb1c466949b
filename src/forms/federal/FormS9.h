// S9: Donations and Gifts.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Turns donations and gifts into a credit through a chain of calculation methods: donations
// limited by net income join the unlimited gifts, and the total is credited at two rates, split at
// 200. FormS9s links the fields to their sources.
class FormS9 : public FormData {
    QM_FORM_METHODS(FormS9)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_1_cal();
    void line1_2_cal();
    void line1_3_cal();
    void line1_cal();
    void line2_1_cal();
    void line2_cal();
    void line337_cal();
    void line339_cal();
    void line5_1_cal();
    void line5_cal();
    void line6_cal();
    void line340_cal();
    void line342_1_cal();
    void line342_cal();
    void line344_cal();
    void line345_cal();
    void line346_cal();
    void line347_cal();
    void line348_cal();
    void line9_cal();
};
class FormS9s : public FormTypeOf<FormS9> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
