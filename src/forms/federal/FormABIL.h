// ABIL: Allowable Business Investment Loss.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormABIL : public FormData {
public:
    void add_fields() override;
};
class FormABILs : public FormTypeOf<FormABIL> {
public:
    void init() override;
};
}  // namespace qm
