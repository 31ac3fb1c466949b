// S4: Statement of Investment Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Splits the statement in two: FormS4 declares the fields, the print number and the calculation of
// its lines, while FormS4s declares the form's setup and the sources those calculations depend on.
class FormS4 : public FormData {
    QM_FORM_METHODS(FormS4)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void dividend1_cal();
    void line180_cal();
    void dividend5_cal();
    void line120_cal();
    void interest1_cal();
    void foreign_interest_cal();
    void line121_cal();
    void partnership_income1_cal();
    void line122_cal();
    void carrying_charge1_cal();
    void line221_cal();
};
class FormS4s : public FormTypeOf<FormS4> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
