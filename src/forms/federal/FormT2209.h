// T2209: Federal Foreign Tax Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2209 : public FormData {
public:
    void add_fields() override;
};
class FormT2209s : public FormTypeOf<FormT2209> {
public:
    void init() override;
};
}  // namespace qm
