// BC(S11): British Columbia Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormBC_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormBC_S11_s : public FormTypeOf<FormBC_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
