// T2124: Statement of Business Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2124 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2124s : public FormTypeOf<FormT2124> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
