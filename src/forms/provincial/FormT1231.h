// T1231: Saskatchewan Mineral Exploration Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1231 : public FormData {
public:
    void add_fields() override;
};
class FormT1231s : public FormTypeOf<FormT1231> {
public:
    void init() override;
};
}  // namespace qm
