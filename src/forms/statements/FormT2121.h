// T2121: Statement of Fishing Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2121 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2121s : public FormTypeOf<FormT2121> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
