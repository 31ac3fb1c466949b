// T1223: Clergy Residence Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1223 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1223s : public FormTypeOf<FormT1223> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
