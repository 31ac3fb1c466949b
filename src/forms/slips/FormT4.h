// T4: Statement of Remuneration Paid.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Models one T4 slip, with checks on entry and calculation methods for its derived figures, beside
// the form type that sets up the slips and declares what the calculations read.
class FormT4 : public FormData {
    QM_FORM_METHODS(FormT4)
public:
    void add_fields() override;
    // Returns false to refuse the entered value; Form_Change returns nothing, so it cannot refuse
    // one.
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return -1; }
    void checkIncome();
    // Calculation methods, in box order.
    void SIN_cal();
    void trigger_cal();
    void line5554_cal();
    void line5554_1_cal();
    void line5478_cal();
    void line5480_cal();
    void CPPQPPContribution_cal();
    void EIpremium_cal();
    void line5033_cal();
    void line5034_cal();
    void line5548_cal();
    void line5549_cal();
    void line5345_cal();
    void line5347_cal();
    void box14noQC_cal();
    void PPIP_insurable_earning_cal();
    void PPIP_insurable_earning_QC_cal();
};
class FormT4s : public FormTypeOf<FormT4> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
