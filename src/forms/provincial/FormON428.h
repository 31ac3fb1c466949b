// ON428: Ontario Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormON428 : public FormData {
public:
    void add_fields() override;
};
class FormON428s : public FormTypeOf<FormON428> {
public:
    void init() override;
};
}  // namespace qm
