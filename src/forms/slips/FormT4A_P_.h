// T4A(P): Statement of Canada Pension Plan Benefits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT4A_P_ : public FormData {
    QM_FORM_METHODS(FormT4A_P_)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return -1; }
    void exemptMonth_cal();
    void box12_cal();
};
class FormT4A_P_s : public FormTypeOf<FormT4A_P_> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
