// RC71: Statement of Discount Transaction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC71 : public FormData {
public:
    void add_fields() override;
};
class FormRC71s : public FormTypeOf<FormRC71> {
public:
    void init() override;
};
}  // namespace qm
