// T1256-1: Manitoba Small Business Venture Capital Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1256_1 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1256_1s : public FormTypeOf<FormT1256_1> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
