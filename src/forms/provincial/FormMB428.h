// MB428: Manitoba Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormMB428 : public FormData {
public:
    void add_fields() override;
};
class FormMB428s : public FormTypeOf<FormMB428> {
public:
    void init() override;
};
}  // namespace qm
