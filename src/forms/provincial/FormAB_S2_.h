// AB(S2): Alberta Amounts Transferred From Your Spouse.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormAB_S2_ : public FormData {
    QM_FORM_METHODS(FormAB_S2_)
public:
    void add_fields() override;
    void add_internal_fields() override;
    // Calculation methods, in line order.
    void line5902_cal();
    void line5907_cal();
};
class FormAB_S2_s : public FormTypeOf<FormAB_S2_> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
