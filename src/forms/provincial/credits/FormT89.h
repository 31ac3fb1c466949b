// T89: Alberta Stock Savings Plan Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT89 : public FormData {
    QM_FORM_METHODS(FormT89)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line2_cal();
    void line3_cal();
    void line4_cal();
};
class FormT89s : public FormTypeOf<FormT89> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
