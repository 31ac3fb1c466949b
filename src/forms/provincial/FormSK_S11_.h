// SK(S11): Saskatchewan Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormSK_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormSK_S11_s : public FormTypeOf<FormSK_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
