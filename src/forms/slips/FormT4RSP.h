// T4RSP: Statement of RRSP Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Box 16 lands in exactly one of pensionAmount, pensionAmount1 and nonPensionAmount, by the age
// amount and death_of_spouse. Changing one condition means changing its counterparts, or the
// annuity is counted twice or lost.
class FormT4RSP : public FormData {
    QM_FORM_METHODS(FormT4RSP)
public:
    void add_fields() override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return -1; }
    void box12_cal();
    void box36_cal();
    void line129_cal();
    void line129_1_cal();
    void line232_cal();
    void pensionAmount_cal();
    void pensionAmount1_cal();
    void pension_tax_cal();
    void nonPensionAmount_cal();
    void spouse_nonPensionAmount_cal();
    void spouse_line301_line1_cal();
};
class FormT4RSPs : public FormTypeOf<FormT4RSP> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
