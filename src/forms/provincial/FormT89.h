// T89: Alberta Stock Savings Plan Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT89 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT89s : public FormTypeOf<FormT89> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
