// BC428: British Columbia Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormBC428 : public FormData {
public:
    void add_fields() override;
};
class FormBC428s : public FormTypeOf<FormBC428> {
public:
    void init() override;
};
}  // namespace qm
