// T929: Disability Supports Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT929 : public FormData {
    QM_FORM_METHODS(FormT929)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
};
// The form type built over FormT929; it overrides add_internal_srcs, whereas FormT936s overrides
// add_cal_srcs.
class FormT929s : public FormTypeOf<FormT929> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
