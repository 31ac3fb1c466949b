// The empty page, shown where there is no form to show.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormBLANK : public FormData {
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
};
class FormBLANKs : public FormTypeOf<FormBLANK> {
public:
    void init() override;
};
}  // namespace qm
