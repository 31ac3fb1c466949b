// RPP: Registered Pension Plan Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRPP : public FormData {
public:
    void add_fields() override;
};
class FormRPPs : public FormTypeOf<FormRPP> {
public:
    void init() override;
};
}  // namespace qm
