// T2036: Provincial Foreign Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2036 : public FormData {
public:
    void add_fields() override;
};
class FormT2036s : public FormTypeOf<FormT2036> {
public:
    void init() override;
};
}  // namespace qm
