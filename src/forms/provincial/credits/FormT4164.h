// T4164: Manitoba Odour-Control Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT4164 : public FormData {
    QM_FORM_METHODS(FormT4164)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line4_1_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line17_1_cal();
    void line17_cal();
    void line18_cal();
};
class FormT4164s : public FormTypeOf<FormT4164> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
