// NB(S11): New Brunswick Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNB_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormNB_S11_s : public FormTypeOf<FormNB_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
