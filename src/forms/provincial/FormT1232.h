// T1232: Yukon Research and Development Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1232 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1232s : public FormTypeOf<FormT1232> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
