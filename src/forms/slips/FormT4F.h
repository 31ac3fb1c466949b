// T4F: Statement of Fishing Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Derives insurable earnings, EI premiums and taxed fishing income from one slip; a ticked box20
// zeroes the first two.
class FormT4F : public FormData {
    QM_FORM_METHODS(FormT4F)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void box12_cal();
    void line5480_cal();
    void line5345_cal();
    void EIpremium_cal();
};
class FormT4Fs : public FormTypeOf<FormT4F> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
