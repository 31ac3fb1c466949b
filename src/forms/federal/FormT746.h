// T746: RRSP Excess Contributions Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT746 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT746s : public FormTypeOf<FormT746> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
