// T1164: AgriStability and AgriInvest Statement B.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1164 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1164s : public FormTypeOf<FormT1164> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
