// SK479: Saskatchewan Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares the Saskatchewan credits form, whose line methods run from the programme amounts and
// the child rows to line11. benefit_cal alone takes a row, as it serves one field for each child.
class FormSK479 : public FormData {
    QM_FORM_METHODS(FormSK479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line5_1_cal();
    void line5_2_cal();
    void line5_3_cal();
    void line6_cal();
    void line8_1_cal();
    void line8_cal();
    void line5979_cal();
    void benefit_cal(int row);
    void total_benefit_cal();
    void line5980_cal();
    void line11_cal();
};
class FormSK479s : public FormTypeOf<FormSK479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
