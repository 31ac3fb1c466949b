// CPT20: Election to Pay CPP Contributions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormCPT20 : public FormData {
    QM_FORM_METHODS(FormCPT20)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void name_cal();
    void SIN_cal();
    void address1_cal();
    void address2_cal();
    void postal_code_cal();
    void line1_cal();
    void line2_cal();
    void line3_cal();
    void line4_1_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_1_cal();
    void line8_cal();
    void line9_cal();
    void line11_cal();
    void T4_employment_income1_cal();
    void T4_employment_income_total_cal();
    void other_employment_income2_cal();
    void other_employment_income_total_cal();
    void cpp_deduction1_cal();
    void cpp_deduction_total_cal();

private:
    double electionLimit();  // the lesser of lines 4 and 9
    void lowerElection();
    double earningsLimit();  // the maximum pensionable earnings, prorated unless under both plans
};
class FormCPT20s : public FormTypeOf<FormCPT20> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
