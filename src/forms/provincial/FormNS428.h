// NS428: Nova Scotia Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNS428 : public FormData {
public:
    void add_fields() override;
};
class FormNS428s : public FormTypeOf<FormNS428> {
public:
    void init() override;
};
}  // namespace qm
