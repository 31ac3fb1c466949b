// AB428: Alberta Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormAB428 : public FormData {
public:
    void add_fields() override;
};
class FormAB428s : public FormTypeOf<FormAB428> {
public:
    void init() override;
};
}  // namespace qm
