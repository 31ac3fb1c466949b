// BC479: British Columbia Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// A copy of the form, with no calculation methods declared: its own lines are plain money fields.
class FormBC479 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormBC479s : public FormTypeOf<FormBC479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
