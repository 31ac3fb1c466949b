// T1258: Nova Scotia Equity Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1258 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1258s : public FormTypeOf<FormT1258> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
