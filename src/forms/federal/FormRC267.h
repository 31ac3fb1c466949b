// RC267: Employee Contributions to a US Retirement Plan.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC267 : public FormData {
public:
    void add_fields() override;
};
class FormRC267s : public FormTypeOf<FormRC267> {
public:
    void init() override;
};
}  // namespace qm
