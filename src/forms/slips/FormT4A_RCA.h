// T4A-RCA: Statement of Distributions from a Retirement Compensation Arrangement.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT4A_RCA : public FormData {
    QM_FORM_METHODS(FormT4A_RCA)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void box16_1_cal();
    void box24_cal();
};
class FormT4A_RCAs : public FormTypeOf<FormT4A_RCA> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
