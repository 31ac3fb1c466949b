// T746: RRSP Excess Contributions Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT746 : public FormData {
    QM_FORM_METHODS(FormT746)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line4_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line10_cal();
    void line11_cal();
};
class FormT746s : public FormTypeOf<FormT746> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
