// T4A: Statement of Pension, Retirement, Annuity, and Other Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Sorts one T4A slip's amounts into income lines, with the footnote code in box38 steering box28.
class FormT4A : public FormData {
    QM_FORM_METHODS(FormT4A)
public:
    void add_fields() override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return -1; }
    // Calculation methods, in box order.
    void box12_cal();
    void line104_cal();
    void box07_cal();
    void line125_cal();
    void line130_cal();
    // The annuity total lands in just one line: line115_1 if death_of_spouse is ticked, else
    // line115 for a senior, else line130.
    void line115_cal();
    void line115_1_cal();
    void nonPensionAmount_cal();
    void spouse_line301_line1_cal();
    void spouse_nonPensionAmount_cal();
    // Zero without pension income; otherwise box22 less non_pension_tax, floored at zero: 500 less
    // 120 gives 380.
    void pension_tax_cal();
    void educationAmount_cal();
    void earnedIncome_cal();
    void line5345_cal();
    void line6827_cal();
    void line6828_cal();
    void pre1990Service_cal();
    void SPP_pension_cal();
};
class FormT4As : public FormTypeOf<FormT4A> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
