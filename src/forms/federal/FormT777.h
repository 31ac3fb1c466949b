// T777: Statement of Employment Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT777 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT777s : public FormTypeOf<FormT777> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
