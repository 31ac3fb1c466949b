// T1285: Nova Scotia Labour-Sponsored Venture Capital Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1285 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1285s : public FormTypeOf<FormT1285> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
