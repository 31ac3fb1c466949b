// SK428: Saskatchewan Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormSK428 : public FormData {
public:
    void add_fields() override;
};
class FormSK428s : public FormTypeOf<FormSK428> {
public:
    void init() override;
};
}  // namespace qm
