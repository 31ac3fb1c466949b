// T1231: British Columbia Mining Flow-Through Share Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1231 : public FormData {
    QM_FORM_METHODS(FormT1231)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line6880_cal();
    void line4_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line16_1_cal();
    void line16_cal();
    void line17_cal();
};
class FormT1231s : public FormTypeOf<FormT1231> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
