// T2205: Amounts from a Spousal RRSP or RRIF.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2205 : public FormData {
public:
    void add_fields() override;
};
class FormT2205s : public FormTypeOf<FormT2205> {
public:
    void init() override;
};
}  // namespace qm
