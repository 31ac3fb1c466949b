// S7: RRSP Unused Contributions, Transfers and HBP or LLP Activities.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS7 : public FormData {
    QM_FORM_METHODS(FormS7)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line245_cal();
    void line245_1_cal();
    void line5_cal();
    void line8_1_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line12_cal();
    void line208_cal();
    void line14_cal();
    void field129_cal();
    void line247_cal();
    void line263_cal();
};
// The RRSP contributions over the deduction limit and the over-contribution
// allowance (line 5 less both), read by the interview; 0 when there is none or no
// limit is entered.
double rrspOverContribution(FormData* s7);
class FormS7s : public FormTypeOf<FormS7> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
