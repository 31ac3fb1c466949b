// T1163: AgriStability and AgriInvest Statement A.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1163 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1163s : public FormTypeOf<FormT1163> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
