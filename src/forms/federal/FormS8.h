// S8: CPP Contributions on Self-Employment.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS8 : public FormData {
public:
    void add_fields() override;
};
class FormS8s : public FormTypeOf<FormS8> {
public:
    void init() override;
};
}  // namespace qm
