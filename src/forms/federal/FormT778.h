// T778: Child Care Expenses Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT778 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT778s : public FormTypeOf<FormT778> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
