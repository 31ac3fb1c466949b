// Sfield: Supplementary Filing Map.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormSfield : public FormDataSFD {
public:
    void add_fields() override;
};
class FormSfields : public FormTypeOf<FormSfield> {
public:
    void init() override;
};
}  // namespace qm
