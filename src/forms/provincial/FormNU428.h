// NU428: Nunavut Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNU428 : public FormData {
public:
    void add_fields() override;
};
class FormNU428s : public FormTypeOf<FormNU428> {
public:
    void init() override;
};
}  // namespace qm
