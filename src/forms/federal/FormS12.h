// S12: Home Renovation Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS12 : public FormData {
public:
    void add_fields() override;
};
class FormS12s : public FormTypeOf<FormS12> {
public:
    void init() override;
};
}  // namespace qm
