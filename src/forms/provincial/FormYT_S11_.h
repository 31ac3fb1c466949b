// YT(S11): Yukon Tuition and Education Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT_S11_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormYT_S11_s : public FormTypeOf<FormYT_S11_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
