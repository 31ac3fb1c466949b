// S5: Amounts for Spouse and Dependants, one copy per dependant.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS5 : public FormData {
    QM_FORM_METHODS(FormS5)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void chart1_last_name_cal();
    void chart1_first_name_cal();
    void chart1_address1_cal();
    void chart1_address2_cal();
    void chart1_relationship_cal();
    void chart1_infirmity_cal();
    void chart1_year_cal();
    void chart1_month_cal();
    void chart1_day_cal();
    void chart1_net_income_cal();
    void chart1_amount_cal();
    void line305_line1_cal();
    void line305_line2_cal();
    void line305_line3_cal();
    void line316_line1_cal();
    void line316_line4_1_cal();
    void line316_line4_cal();
    void line316_line5_cal();
    void line318_line1_cal();
    void line318_line2_cal();
    void line318_line3_cal();
    void line318_line5_cal();
    void line318_line7_cal();
    void chart2_amount318_cal();
    void line331_cost_cal();
    void line331_van_cal();
    void line331_moving_cal();
    void line331_line2_cal();
    void line331_line3_cal();
    void line331_line4_cal();
    void chart2_amount331_cal();
    void line331_ONCost_cal();
    void line331_ONVan_cal();
    void line331_ONMoving_cal();
    void chart2_amount313_1_cal();
    void disability_child_cal();
    void dependent_child_cal();
    // Provincial charts.
    void chart2_amount5833_1_cal();
    void chart5848_line1_cal();
    void chart5848_line2_cal();
    void chart5848_line3_cal();
    void chart5848_line5_cal();
    void chart5848_line6_cal();
    void chart5848_line7_cal();
    void chart5848_line7_1_cal();
    void chart5872_line1_cal();
    void chart5872_line2_cal();
    void chart5872_line3_cal();

private:
    // Sets the chart 1 field being calculated from the chart 2 field named by source; number
    // chooses between a numeric and a text result.
    void chart1Copy(const char* source, bool number);
};
class FormS5s : public FormTypeOf<FormS5> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
