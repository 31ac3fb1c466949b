// S7: RRSP Unused Contributions Transfers and HBP or LLP Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS7 : public FormData {
public:
    void add_fields() override;
};
class FormS7s : public FormTypeOf<FormS7> {
public:
    void init() override;
};
}  // namespace qm
