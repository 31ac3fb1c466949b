// PE428: Prince Edward Island Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormPE428 : public FormData {
    QM_FORM_METHODS(FormPE428)
public:
    void add_fields() override;
    // Calculation methods, in line order.
    void line6342_cal();
};
class FormPE428s : public FormTypeOf<FormPE428> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
