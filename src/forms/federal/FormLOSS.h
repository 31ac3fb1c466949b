// LOSS: Losses of Other Years.
#pragma once
#include "model/FormBase.h"
#include "model/LossClaims.h"
namespace qm {
// Line 252 of the T1 of the current return by kind, in cents: the claims of LOSS
// as it counts them, and what it takes of each (its amount shared out among them
// as line252Taken takes them). The filing file and the review read it.
struct Line252Split {
    Line252Parts claimed;
    Line252Parts taken;
};
Line252Split line252Split();

class FormLOSS : public FormData {
    QM_FORM_METHODS(FormLOSS)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    // Calculation methods, in line order.
    void limit_total_cal();
    void restrictFarm_total_cal();
    void farm_total_cal();
    void nonCapital_total_cal();
    void capital_amount1_cal();
    void capital_amount2_cal();
    void capital_amount3_cal();
    void capital_amount4_cal();
    void capital_amount5_cal();
    void capital_total_cal();
    void personal_total_cal();
};
class FormLOSSs : public FormTypeOf<FormLOSS> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
