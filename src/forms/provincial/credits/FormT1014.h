// T1014: British Columbia Training Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1014 : public FormData {
    QM_FORM_METHODS(FormT1014)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line6343_cal();
    void line6345_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line6346_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
};
class FormT1014s : public FormTypeOf<FormT1014> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
