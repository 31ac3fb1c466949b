// T5008: Statement of Securities Transactions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT5008 : public FormData {
    QM_FORM_METHODS(FormT5008)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    // Bound by name: the field box12 plus "_cal", so renaming the field means renaming this method
    // and its table entry.
    void box12_cal();
};
class FormT5008s : public FormTypeOf<FormT5008> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
