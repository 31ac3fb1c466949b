// T1206: Tax on Split Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1206 : public FormData {
public:
    void add_fields() override;
};
class FormT1206s : public FormTypeOf<FormT1206> {
public:
    void init() override;
};
}  // namespace qm
