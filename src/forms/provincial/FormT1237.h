// T1237: Saskatchewan Farm and Small Business Capital Gains Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1237 : public FormData {
public:
    void add_fields() override;
};
class FormT1237s : public FormTypeOf<FormT1237> {
public:
    void init() override;
};
}  // namespace qm
