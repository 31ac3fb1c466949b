// T5013A: Statement of Partnership Income for Tax Shelters and Renounced Resource Expenses.
#pragma once
#include "forms/slips/FormT5013.h"
namespace qm {
class FormT5013A : public FormT5013 {
    QM_FORM_METHODS(FormT5013A)
protected:
    void add_resource_boxes() override;
};
class FormT5013As : public FormTypeOf<FormT5013A> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
