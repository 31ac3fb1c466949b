// TL2: Claim for Meals and Lodging Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormTL2 : public FormDataSFD {
public:
    void add_fields() override;
};
class FormTL2s : public FormTypeOf<FormTL2> {
public:
    void init() override;
};
}  // namespace qm
