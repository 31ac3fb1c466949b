// T1175: Farming Capital Cost Allowance.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1175 : public FormDataChild {
public:
    void add_fields() override;
};
class FormT1175s : public ChildFormTypeOf<FormT1175> {
public:
    void init() override;
    void delete_formData(FormData* child) override;
};
}  // namespace qm
