// T657: Capital Gains Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT657 : public FormData {
public:
    void add_fields() override;
};
class FormT657s : public FormTypeOf<FormT657> {
public:
    void init() override;
};
}  // namespace qm
