// NT(S11): Northwest Territories Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNT_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormNT_S11_s : public FormTypeOf<FormNT_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
