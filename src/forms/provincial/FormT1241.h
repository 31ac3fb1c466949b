// T1241: Manitoba Mineral Exploration Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1241 : public FormData {
public:
    void add_fields() override;
};
class FormT1241s : public FormTypeOf<FormT1241> {
public:
    void init() override;
};
}  // namespace qm
