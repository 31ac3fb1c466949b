// S11: Federal Tuition, Education and Textbook Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Adds the year's tuition and monthly study amounts to those carried forward, then claims them
// against the room left by the Schedule 1 credits, oldest first. What is not claimed can be
// transferred, up to a limit, or carried forward.
class FormS11 : public FormData {
    QM_FORM_METHODS(FormS11)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line320_cal();
    // Needs line6_1 first: with 8 full-time and 6 part-time months, only 4 part-time months count.
    void line3_1_cal();
    void line3_cal();
    void line4_1_cal();
    void line4_cal();
    void line321_1_cal();
    void line321_cal();
    void line6_1_cal();
    void line6_cal();
    void line7_1_cal();
    void line7_cal();
    void line322_1_cal();
    void line322_cal();
    void line9_1_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line14_1_cal();
    void line14_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_cal();
    void line22_cal();
    // Also changes line327 when the new limit falls below the transfer entered, which in turn
    // raises line25.
    void line23_cal();
    void line25_cal();
};
class FormS11s : public FormTypeOf<FormS11> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
