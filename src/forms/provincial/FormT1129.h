// T1129: Newfoundland and Labrador Research and Development Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1129 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1129s : public FormTypeOf<FormT1129> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
