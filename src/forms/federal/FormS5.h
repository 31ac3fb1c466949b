// S5: Amounts for Spouse and Dependants.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS5 : public FormData {
public:
    void add_fields() override;
};
class FormS5s : public FormTypeOf<FormS5> {
public:
    void init() override;
};
}  // namespace qm
