// S12: Home Renovation Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS12 : public FormData {
    QM_FORM_METHODS(FormS12)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line3_cal();
    void line5_cal();
    void line7_cal();
};
class FormS12s : public FormTypeOf<FormS12> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
