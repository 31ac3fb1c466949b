// T778: Child Care Expenses Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT778 : public FormData {
    QM_FORM_METHODS(FormT778)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void first_name_child_cal(int row);
    void expense_total_cal();
    void line1_1_cal();
    void line1_cal();
    void line6796_1_cal();
    void line6796_cal();
    void line3_1_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_1_cal();
    void line6_cal();
    void line7_cal();
    void line9_cal();
    void line10_1_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line6798_cal();
    void line14_cal();
    void line15_1_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line6801_cal();
    void line19_cal();
    void line20_cal();
    void line21_1_cal();
    void line21_cal();
    void line22_cal();
    void line23_cal();
    void line24_cal();
    void line25_cal();
    void line6795_cal();
    void line9903_cal();
    void line9971_cal();
    void line9972_cal();
    void line5530_cal();

private:
    bool withSpouse();  // married or living common-law
    bool situationTicked();
    double claimBeforePartD();
};
class FormT778s : public FormTypeOf<FormT778> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
