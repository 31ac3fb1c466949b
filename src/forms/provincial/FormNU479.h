// NU479: Nunavut Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the form, which declares its fields in add_fields().
class FormNU479 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Form class, typed on FormNU479 by the template.
class FormNU479s : public FormTypeOf<FormNU479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
