// S6: Working Income Tax Benefit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS6 : public FormData {
public:
    void add_fields() override;
};
class FormS6s : public FormTypeOf<FormS6> {
public:
    void init() override;
};
}  // namespace qm
