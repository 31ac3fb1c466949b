// MB479: Manitoba Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// A copy of the form; it declares the two field steps and no calculation methods of its own.
class FormMB479 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormMB479s : public FormTypeOf<FormMB479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
