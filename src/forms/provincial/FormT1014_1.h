// T1014-1: British Columbia Training Tax Credit Employees.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1014_1 : public FormData {
public:
    void add_fields() override;
};
class FormT1014_1s : public FormTypeOf<FormT1014_1> {
public:
    void init() override;
};
}  // namespace qm
