// T626: Overseas Employment Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Computes a credit as the lesser of lines E and F, over line G, times line H. Line E depends on
// days abroad, line F on net foreign income. Form_Change handles the paired and grouped tick
// boxes, and FormT626s links results to their sources.
class FormT626 : public FormData {
    QM_FORM_METHODS(FormT626)
public:
    void add_fields() override;
    void Form_Change(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void employee_name_cal();
    void SIN_cal();
    void line6770_2_cal();
    void line6770_1_cal();
    void lineE_cal();
    void line2_1_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_1_cal();
    void line6_cal();
    void line6772_cal();
    void line6772_1_cal();
    void lineF_cal();
    void lineE_F_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line6773_1_cal();
    void line6773_cal();
    void lineG_cal();
    void line15_cal();
    void line16_cal();
    void lineH_cal();
    void lineG_1_cal();
    void lineH_1_cal();
    void line6774_cal();

private:
    // Returns the whole T1 amount unless the box is ticked; then 1,000 with half the year's days
    // gives 500.
    double byDays(const char* line, const char* prorate);
};
class FormT626s : public FormTypeOf<FormT626> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
