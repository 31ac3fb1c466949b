// YT428: Yukon Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT428 : public FormData {
public:
    void add_fields() override;
};
class FormYT428s : public FormTypeOf<FormYT428> {
public:
    void init() override;
};
}  // namespace qm
