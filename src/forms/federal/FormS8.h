// S8: CPP Contributions on Self-Employment and Other Earnings.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS8 : public FormData {
    QM_FORM_METHODS(FormS8)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void prorate_cal();
    void line1_cal();
    void line373_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_1_cal();
    void line9_cal();
    void line10_cal();
    void line11_1_cal();
    void line11_cal();
    void line371_QC_cal();
    void line373_QC_cal();
    void line3_QC_cal();
    void line4_QC_cal();
    void line5_QC_cal();
    void line6_QC_cal();
    void line7_QC_cal();
    void line8_QC_1_cal();
    void line8_QC_cal();
    void line9_QC_cal();
    void line10_QC_1_cal();
    void line10_QC_cal();
    void sl_line12_cal();
    void sl_line13_cal();
    void sl_line14_cal();
    void sl_line15_cal();
    void sl_line16_cal();
    void sl_line22_cal();
    void sl_line23_cal();
    void sl_line24_cal();
    void sl_line25_cal();
    void sl_line26_cal();
    void sl_line27_cal();
    void sl_line34_cal();
    void wc445_line3_cal();
    void wc445_line5_cal();
    void wc445_line6_cal();
    void wc445_line7_cal();
    void wc445_line8_cal();
    void wc445_line10_cal();
    void wc445_line13_1_cal();
    void wc445_line13_cal();
    void wc445_line14_cal();
    void wc445_line15_cal();

private:
    bool bothPlans();
    double cap();  // the maximum pensionable earnings, prorated unless under both plans
    double exemption();
    double contributoryLimit();  // the maximum contributory earnings, prorated unless under both plans
    double bothPlansEarnings();  // pensionable earnings of the slips under both plans
};
class FormS8s : public FormTypeOf<FormS8> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
