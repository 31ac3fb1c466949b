// T1297: Newfoundland and Labrador Venture Capital Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1297 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1297s : public FormTypeOf<FormT1297> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
