// T5: Statement of Investment Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Amounts typed as code rows or by country reach their boxes through two valueless trigger fields.
// trigger_cal fills box40 and box41 among others, so line174_cal, which adds them to box18,
// depends on it having run.
class FormT5 : public FormData {
    QM_FORM_METHODS(FormT5)
public:
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    const WordList* wordList(const FieldData& field) const override;
    int printNum() override { return -1; }
    // Calculation methods, in box order.
    void trigger_cal();
    void line174_cal();
    void trigger1_cal();
    void foreignTaxAbove15_cal();
    void percentage_internal_cal();
    void box22_cal();
};
class FormT5s : public FormTypeOf<FormT5> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
