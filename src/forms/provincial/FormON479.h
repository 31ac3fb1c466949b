// ON479: Ontario Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the form, declaring its own fields on top of FormData's.
class FormON479 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Takes FormON479 as its data type.
class FormON479s : public FormTypeOf<FormON479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
