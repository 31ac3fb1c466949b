// NL428: Newfoundland and Labrador Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNL428 : public FormData {
    QM_FORM_METHODS(FormNL428)
public:
    void add_fields() override;
    // Calculation methods, in line order.
    void line6186_cal();
};
class FormNL428s : public FormTypeOf<FormNL428> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
