// T1-M: moving expenses deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data side of the moving expenses form: its overrides cover field creation, entry checks,
// reactions to changes and printing, while the _cal methods work out single lines; FormT1_Ms below
// is the form type that registers the sources.
class FormT1_M : public FormData {
    QM_FORM_METHODS(FormT1_M)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods, in line order.
    void first_name_cal();
    void last_name_cal();
    void SIN_cal();
    void distance_line3_cal();
    void line16_cal();
    void line18_cal();
    void line20_cal();
    void carryForward_cal();
};
class FormT1_Ms : public FormTypeOf<FormT1_M> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
