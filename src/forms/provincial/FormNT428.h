// NT428: Northwest Territories Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNT428 : public FormData {
public:
    void add_fields() override;
};
class FormNT428s : public FormTypeOf<FormNT428> {
public:
    void init() override;
};
}  // namespace qm
