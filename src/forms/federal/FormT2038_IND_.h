// T2038(IND): Investment Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2038_IND_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2038_IND_s : public FormTypeOf<FormT2038_IND_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
