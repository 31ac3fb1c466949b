// T1212: Deferred Security Options Benefits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1212 : public FormData {
public:
    void add_fields() override;
};
class FormT1212s : public FormTypeOf<FormT1212> {
public:
    void init() override;
};
}  // namespace qm
