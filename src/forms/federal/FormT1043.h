// T1043: Deduction for Excess Registered Pension Plan Transfers.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1043 : public FormData {
    QM_FORM_METHODS(FormT1043)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line4_1_cal();
    void line4_cal();
    void line5_cal();
    void line8_cal();
    void line9_cal();
};
class FormT1043s : public FormTypeOf<FormT1043> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
