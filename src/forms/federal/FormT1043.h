// T1043: Excess RRSP Transfers Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1043 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1043s : public FormTypeOf<FormT1043> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
