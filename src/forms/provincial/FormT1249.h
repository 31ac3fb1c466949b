// T1249: Ontario Focused Flow-Through Share Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1249 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1249s : public FormTypeOf<FormT1249> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
