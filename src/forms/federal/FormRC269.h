// RC269: Employee Contributions to a Foreign Pension Plan.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC269 : public FormData {
public:
    void add_fields() override;
};
class FormRC269s : public FormTypeOf<FormRC269> {
public:
    void init() override;
};
}  // namespace qm
