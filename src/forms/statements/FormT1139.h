// T1139: Reconciliation of Business Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1139 : public FormDataChild {
public:
    void add_fields() override;
};
class FormT1139s : public ChildFormTypeOf<FormT1139> {
public:
    void init() override;
    void delete_formData(FormData* child) override;
};
}  // namespace qm
