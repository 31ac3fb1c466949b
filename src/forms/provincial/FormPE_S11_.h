// PE(S11): Prince Edward Island Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormPE_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormPE_S11_s : public FormTypeOf<FormPE_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
