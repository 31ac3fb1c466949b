// T2032: Statement of Professional Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2032 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2032s : public FormTypeOf<FormT2032> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
