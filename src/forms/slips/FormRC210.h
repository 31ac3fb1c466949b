// RC210: Working Income Tax Benefit Advance Payments Statement.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC210 : public FormData {
    QM_FORM_METHODS(FormRC210)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void SIN_cal();
};
class FormRC210s : public FormTypeOf<FormRC210> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
