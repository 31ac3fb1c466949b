// SK479: Saskatchewan Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the form, where line11 is declared beside the base fields.
class FormSK479 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Form class built on FormSK479.
class FormSK479s : public FormTypeOf<FormSK479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
