// T88: British Columbia Mining Flow-Through Share Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT88 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT88s : public FormTypeOf<FormT88> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
