// S10: EI and PPIP Premiums.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS10 : public FormData {
public:
    void add_fields() override;
};
class FormS10s : public FormTypeOf<FormS10> {
public:
    void init() override;
};
}  // namespace qm
