// S2: Federal Amounts Transferred From Your Spouse.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS2 : public FormData {
    QM_FORM_METHODS(FormS2)
public:
    void add_fields() override;
    // Calculation methods, in line order.
    void line353_cal();
    void line357_cal();
};
class FormS2s : public FormTypeOf<FormS2> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
