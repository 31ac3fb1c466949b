// T2125: Statement of Business or Professional Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2125 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2125s : public FormTypeOf<FormT2125> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
