// T1284: New Brunswick Small Business Investor Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1284 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1284s : public FormTypeOf<FormT1284> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
