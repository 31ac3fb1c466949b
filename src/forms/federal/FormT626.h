// T626: Overseas Employment Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT626 : public FormData {
public:
    void add_fields() override;
};
class FormT626s : public FormTypeOf<FormT626> {
public:
    void init() override;
};
}  // namespace qm
