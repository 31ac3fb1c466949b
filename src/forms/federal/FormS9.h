// S9: Donations and Gifts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS9 : public FormData {
public:
    void add_fields() override;
};
class FormS9s : public FormTypeOf<FormS9> {
public:
    void init() override;
};
}  // namespace qm
