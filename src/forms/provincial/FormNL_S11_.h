// NL(S11): Newfoundland and Labrador Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNL_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormNL_S11_s : public FormTypeOf<FormNL_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
