// T1272: Newfoundland and Labrador Direct Equity Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1272 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1272s : public FormTypeOf<FormT1272> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
