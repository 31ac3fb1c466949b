// T1014: British Columbia Training Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1014 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1014s : public FormTypeOf<FormT1014> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
