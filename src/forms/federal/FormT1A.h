// T1A: Request for Loss Carryback.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1A : public FormData {
public:
    void add_fields() override;
};
class FormT1As : public FormTypeOf<FormT1A> {
public:
    void init() override;
};
}  // namespace qm
