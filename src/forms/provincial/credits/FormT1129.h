// T1129: Newfoundland and Labrador Research and Development Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1129 : public FormData {
    QM_FORM_METHODS(FormT1129)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line2_cal();
    void line2_1_cal();
    void line5_cal();
    void line5_1_cal();
    void line6_cal();
};
class FormT1129s : public FormTypeOf<FormT1129> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
