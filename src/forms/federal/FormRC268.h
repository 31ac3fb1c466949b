// RC268: Employee Contributions to a US Retirement Plan Cross-Border Commuters.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC268 : public FormData {
public:
    void add_fields() override;
};
class FormRC268s : public FormTypeOf<FormRC268> {
public:
    void init() override;
};
}  // namespace qm
