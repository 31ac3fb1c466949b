// T4RIF: Statement of Income from a Registered Retirement Income Fund.
#pragma once
#include "model/FormBase.h"
namespace qm {
// A positive box 22 lands in exactly one of line130, line1301 and line1302, chosen by
// deceased_RRIF and death_of_spouse, so it is not counted twice; a negative one goes to line232
// with its sign turned.
class FormT4RIF : public FormData {
    QM_FORM_METHODS(FormT4RIF)
public:
    void add_fields() override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return -1; }
    void box12_cal();
    void box16_1_cal();
    void box20_1_cal();
    void box24_1_cal();
    void line130_cal();
    void line1301_cal();
    void line1302_cal();
    void pension_tax_cal();
    void line232_cal();
    void line5345_cal();
};
class FormT4RIFs : public FormTypeOf<FormT4RIF> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
