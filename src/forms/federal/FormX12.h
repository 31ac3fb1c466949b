// X12: Filing Header.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormX12 : public FormData {
public:
    void add_fields() override;
};
class FormX12s : public FormTypeOf<FormX12> {
public:
    void init() override;
};
}  // namespace qm
