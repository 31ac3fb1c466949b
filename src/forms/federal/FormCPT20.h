// CPT20: Election to Pay CPP Contributions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormCPT20 : public FormData {
public:
    void add_fields() override;
};
class FormCPT20s : public FormTypeOf<FormCPT20> {
public:
    void init() override;
};
}  // namespace qm
