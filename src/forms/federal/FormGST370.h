// GST370: Employee and Partner GST/HST Rebate Application.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares the rebate form and its form type: FormGST370 holds the fields and calculations of a
// copy, while FormGST370s sets up the type and declares the links between fields.
class FormGST370 : public FormData {
    QM_FORM_METHODS(FormGST370)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void chart1_col3_line_cal(int row);
    void chart2_col3_line_cal(int row);
    void chart1_total_eligible_expenses_cal();
    void chart2_total_eligible_expenses_cal();
    void chart1_CCA_col3_cal();
    void chart2_CCA_col3_cal();
    void line1_1_cal();
    void line2_cal();
    void line6485_cal();
    void line4_cal();
    void line5_1_cal();
    void line6_cal();
    void line6487_cal();
    void line8_cal();
    void line6486_cal();
    void line12_cal();
    void line13_cal();

private:
    // Shared by the column 3 methods of both charts, which differ only in the chart number they
    // pass.
    double localDiff(int chart, int row);
};
class FormGST370s : public FormTypeOf<FormGST370> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
