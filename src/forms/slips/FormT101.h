// T101: Statement of Resource Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT101 : public FormData {
public:
    void add_fields() override;
    int printNum() override { return -1; }
};
class FormT101s : public FormTypeOf<FormT101> {
public:
    void init() override;
};
}  // namespace qm
