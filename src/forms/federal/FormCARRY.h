// CARRY: Carry-Forward Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormCARRY : public FormData {
public:
    void add_fields() override;
};
class FormCARRYs : public FormTypeOf<FormCARRY> {
public:
    void init() override;
};
}  // namespace qm
