// YT(S2): Yukon Amounts Transferred From Your Spouse.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT_S2_ : public FormData {
    QM_FORM_METHODS(FormYT_S2_)
public:
    void add_fields() override;
    void add_internal_fields() override;
    // Calculation methods, in line order.
    void line5907_cal();
};
class FormYT_S2_s : public FormTypeOf<FormYT_S2_> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
