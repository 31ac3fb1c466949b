// T1232: Yukon Research and Development Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1232 : public FormData {
    QM_FORM_METHODS(FormT1232)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line2_1_cal();
    void line2_cal();
    void line3_cal();
    void line4_1_cal();
    void line4_cal();
    void line7_1_cal();
    void line7_cal();
    void line8_cal();
};
class FormT1232s : public FormTypeOf<FormT1232> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
