// AB(S11): Alberta Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormAB_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormAB_S11_s : public FormTypeOf<FormAB_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
