// T2017: Summary of Reserves.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2017 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT2017s : public FormTypeOf<FormT2017> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
