// Field: T1 Filing Map.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormField : public FormDataSFD {
public:
    void add_fields() override;
};
class FormFields : public FormTypeOf<FormField> {
public:
    void init() override;
};
}  // namespace qm
