// S4: Statement of Investment Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS4 : public FormData {
public:
    void add_fields() override;
};
class FormS4s : public FormTypeOf<FormS4> {
public:
    void init() override;
};
}  // namespace qm
