// T3: Statement of Trust Income Allocations and Designations.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT3 : public FormData {
    QM_FORM_METHODS(FormT3)
public:
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    const WordList* wordList(const FieldData& field) const override;
    int printNum() override { return -1; }
    // Calculation methods, in box order.
    void trigger_cal();
    void line130_cal();
    void line176_cal();
    void trigger1_cal();
    void foreignTaxAbove15_cal();
    void percentage_internal_cal();
    void box12_cal();
};
class FormT3s : public FormTypeOf<FormT3> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
