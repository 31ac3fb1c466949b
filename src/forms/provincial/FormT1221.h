// T1221: Flow-Through Mining Expenditure.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1221 : public FormData {
public:
    void add_fields() override;
};
class FormT1221s : public FormTypeOf<FormT1221> {
public:
    void init() override;
};
}  // namespace qm
