// T1172: Additional Tax on Accumulated Income Payments.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1172 : public FormData {
public:
    void add_fields() override;
};
class FormT1172s : public FormTypeOf<FormT1172> {
public:
    void init() override;
};
}  // namespace qm
