// T2204: Employee Overpayment of CPP and EI.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2204 : public FormData {
public:
    void add_fields() override;
};
class FormT2204s : public FormTypeOf<FormT2204> {
public:
    void init() override;
};
}  // namespace qm
