// T1005: Manitoba Tuition Fee Income Tax Rebate.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1005 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1005s : public FormTypeOf<FormT1005> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
