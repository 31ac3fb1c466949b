// T1317: Nunavut Business Training Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1317 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1317s : public FormTypeOf<FormT1317> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
