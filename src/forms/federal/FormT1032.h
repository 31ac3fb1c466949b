// T1032: Pension Income Splitting.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1032 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1032s : public FormTypeOf<FormT1032> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
