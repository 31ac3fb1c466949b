// T4PS: Statement of Employee Profit-Sharing Plan Allocations and Payments.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares one slip and, in FormT4PSs, the type built on it. printNum gives -1, the value
// FormT5004 returns to stay out of print when it has no claim.
class FormT4PS : public FormData {
    QM_FORM_METHODS(FormT4PS)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void foreignTaxAbove15_cal();
    void foreignTaxWithoutIncome_cal();
    void foreignTaxOnOtherIncome_cal();
    void foreignTaxableGain_cal();
    void foreignIncomeWithin_cal();
    void box12_cal();
};
class FormT4PSs : public FormTypeOf<FormT4PS> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
