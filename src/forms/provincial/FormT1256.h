// T1256: Manitoba Community Enterprise Development Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1256 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1256s : public FormTypeOf<FormT1256> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
