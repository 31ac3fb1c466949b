// T1170: Capital Gains on Gifts of Certain Capital Property.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1170 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1170s : public FormTypeOf<FormT1170> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
