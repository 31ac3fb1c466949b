// T1299: Saskatchewan Labour-Sponsored Venture Capital Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1299 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1299s : public FormTypeOf<FormT1299> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
