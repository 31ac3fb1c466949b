// T691: Alternative Minimum Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT691 : public FormData {
public:
    void add_fields() override;
};
class FormT691s : public FormTypeOf<FormT691> {
public:
    void init() override;
};
}  // namespace qm
