// NB428: New Brunswick Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNB428 : public FormData {
    QM_FORM_METHODS(FormNB428)
public:
    void add_fields() override;
    // Calculation methods, in line order.
    void line6156_cal();
};
class FormNB428s : public FormTypeOf<FormNB428> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
