// T1229: Resource Expenses and Depletion Allowance.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1229 : public FormData {
public:
    void add_fields() override;
};
class FormT1229s : public FormTypeOf<FormT1229> {
public:
    void init() override;
};
}  // namespace qm
