// T1014-1: British Columbia Training Tax Credit (Employers).
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1014_1 : public FormData {
    QM_FORM_METHODS(FormT1014_1)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line6347_cal();
    void line6348_cal();
    void line6349_cal();
    void line4_cal();
};
class FormT1014_1s : public FormTypeOf<FormT1014_1> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
