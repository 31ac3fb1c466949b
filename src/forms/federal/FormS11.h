// S11: Federal Tuition Education and Textbook Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS11 : public FormData {
public:
    void add_fields() override;
};
class FormS11s : public FormTypeOf<FormS11> {
public:
    void init() override;
};
}  // namespace qm
