// LOSS: Losses of Other Years.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormLOSS : public FormData {
public:
    void add_fields() override;
};
class FormLOSSs : public FormTypeOf<FormLOSS> {
public:
    void init() override;
};
}  // namespace qm
