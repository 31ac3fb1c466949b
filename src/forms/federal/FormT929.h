// T929: Disability Supports Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT929 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT929s : public FormTypeOf<FormT929> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
