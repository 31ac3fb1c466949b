// T2042: Statement of Farming Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2042 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2042s : public FormTypeOf<FormT2042> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
