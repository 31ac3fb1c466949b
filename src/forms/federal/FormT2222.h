// T2222: Northern Residents Deductions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2222 : public FormData {
public:
    void add_fields() override;
};
class FormT2222s : public FormTypeOf<FormT2222> {
public:
    void init() override;
};
}  // namespace qm
