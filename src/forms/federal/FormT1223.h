// T1223: Clergy Residence Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Keeps the result field and the detail fields in separate methods, add_fields and
// add_internal_fields, and declares one calculation per computed field.
class FormT1223 : public FormData {
    QM_FORM_METHODS(FormT1223)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    void Form_Change(FieldData* field) override;
    // Calculation methods, in line order.
    void last_name_cal();
    void first_name_cal();
    void SIN_cal();
    void line2_cal();
    void line4_cal();
    void line5_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line231_cal();
};
// Declares its sources through add_internal_srcs, the counterpart of add_internal_fields in
// FormT1223.
class FormT1223s : public FormTypeOf<FormT1223> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
