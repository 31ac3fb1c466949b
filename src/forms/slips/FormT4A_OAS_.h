// T4A(OAS): Statement of Old Age Security.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT4A_OAS_ : public FormData {
    QM_FORM_METHODS(FormT4A_OAS_)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void box12_cal();
};
class FormT4A_OAS_s : public FormTypeOf<FormT4A_OAS_> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
