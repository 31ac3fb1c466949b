// T4164: Manitoba Odour-Control Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT4164 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT4164s : public FormTypeOf<FormT4164> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
