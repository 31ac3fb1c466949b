// SUM: Summary. Page 1 compares this return, the spouse's return, their sum,
// last year and the change, item by item; page 2 estimates the GST/HST credit;
// page 3 the Canada Child Tax Benefit; page 4 the family working income and
// the provincial and territorial child benefits. Set up on first use.
#pragma once
#include <string>
#include "model/FormBase.h"
namespace qm {
class FormSUM : public FormData {
    QM_FORM_METHODS(FormSUM)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Page 1: one method per summary item, taking the column (1 to 5).
    void employment_income_cal(int column);
    void pension_income_cal(int column);
    void EI_cal(int column);
    void investment_income_cal(int column);
    void partner_income_cal(int column);
    void rental_income_cal(int column);
    void capital_gain_cal(int column);
    void support_payment_cal(int column);
    void RRSP_income_cal(int column);
    void other_income_cal(int column);
    void selfEmployment_income_cal(int column);
    void social_assistance_cal(int column);
    void total_income_cal(int column);
    void RPP_deduction_cal(int column);
    void union_cal(int column);
    void child_care_cal(int column);
    void disability_support_cal(int column);
    void ABIL_cal(int column);
    void moving_cal(int column);
    void supportPayment_cal(int column);
    void carrying_charge_cal(int column);
    void selfEmploy_CPP_cal(int column);
    void EDE_cal(int column);
    void employment_expenses_cal(int column);
    void clergy_residence_cal(int column);
    void social_benefits_cal(int column);
    void net_income_cal(int column);
    void security_options_cal(int column);
    void other_year_losses_cal(int column);
    void capital_gains_deduction_cal(int column);
    void northern_residents_cal(int column);
    void other_deductions_cal(int column);
    void taxable_income_cal(int column);
    void federal_credits_cal(int column);
    void provincial_credits_cal(int column);
    void federal_tax_cal(int column);
    void selfEmployment_CPP_cal(int column);
    void socialBenefits_repayment_cal(int column);
    void provincial_tax_cal(int column);
    void total_payable_cal(int column);
    void tax_deducted_cal(int column);
    void cppEI_overpayment_cal(int column);
    void medial_supplement_cal(int column);
    void other_credits_cal(int column);
    void instalments_cal(int column);
    void provincal_credits_cal(int column);
    void total_credits_cal(int column);
    void balance_cal(int column);
    // Column 3 (family) or 5 (change from last year) of an item.
    double fieldValue_sameLine(const std::string& base, int column);

    // Page 2: GST/HST credit.
    void line2_cal();
    void line4_cal();
    void line5_1_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line9_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line14_cal();
    void line16_cal();
    void line18_1_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();

    // Page 3: Canada Child Tax Benefit.
    void amount_under18_cal();
    void ABamount_under7_cal();
    void ABamount_7to11_cal();
    void ABamount_12to15_cal();
    void ABamount_16to17_cal();
    void childNumber_cal();
    void thirdMore_cal();
    void amount_thirdMore_cal();
    void subtotal1_cal();
    void family_net_income1_cal();
    void difference1_cal();
    void deduction_rate1_cal();
    void base_amount_deduction_1_cal();
    void base_amount_deduction_cal();
    void net_basic_benefit_cal();
    void NCBS_child1_cal();
    void NCBS_child2_cal();
    void NCBS_addChild_cal();
    void total_NCBS_cal();
    void family_net_income2_cal();
    void difference2_cal();
    void deduction_rate2_cal();
    void NCBS_deduction_1_cal();
    void NCBS_deduction_cal();
    void net_NCBS_1_cal();
    void net_NCBS_cal();
    void disability_child_spouse_cal();
    void total_CDB_cal();
    void family_net_income3_cal();
    void base_amount3_cal();
    void difference3_cal();
    void deduction_rate3_cal();
    void CDB_deduction_1_cal();
    void CDB_deduction_cal();
    void net_CDB_1_cal();
    void net_CDB_cal();
    void total_CCTB_cal();
    void monthly_CCTB_cal();

    // Page 4: family working income.
    void spouse_working_income_cal();
    void family_working_income_cal();
    void working_base_amount_cal();
    void working_difference_cal();
    void working_rate_cal();
    // Income blocks of the provincial estimates.
    void family_net_income4_cal();
    void base_amount4_cal();
    void difference4_cal();
    void deduction_rate4_cal();
    void family_net_income5_cal();
    void base_amount5_cal();
    void difference5_cal();
    void deduction_rate5_cal();
    void NCBS_cal();
    // Alberta Family Employment Tax Credit.
    void AFETC_child1_cal();
    void AFETC_child2_cal();
    void AFETC_child3_cal();
    void AFETC_child4_cal();
    void total_AFETC_cal();
    void AFETC_maximum_cal();
    void AFETC_allowable_cal();
    void AFETC_deduction_1_cal();
    void AFETC_deduction_cal();
    void net_AFETC_cal();
    void AFETC_payment_cal();
    // BC family bonus: basic family bonus and earned income benefit.
    void total_BCBFB_cal();
    void BCBFB_deduction_1_cal();
    void BCBFB_deduction_cal();
    void BCBFB_allowable_cal();
    void net_BCBFB_cal();
    void BCEIB_child1_cal();
    void BCEIB_child2_cal();
    void BCEIB_addChild_cal();
    void BCEIB_lineB_cal();
    void BCEIB_lineD_cal();
    void BCEIB_lineE_cal();
    void BCEIB_1_cal();
    void BCEIB_cal();
    void total_BCFB_cal();
    void monthly_BCFB_cal();
    // New Brunswick child tax benefit and working income supplement.
    void total_NBCTB_cal();
    void NBCTB_deduction_1_cal();
    void NBCTB_deduction_cal();
    void net_NBCTB_cal();
    void total_NBWIS_cal();
    void NBWIS_deduction_1_cal();
    void NBWIS_deduction_cal();
    void net_NBWIS_1_cal();
    void net_NBWIS_cal();
    void total_CTB_WIS_cal();
    void monthly_CTB_WIS_cal();
    // Newfoundland and Labrador child benefit.
    void NLCB_child1_cal();
    void NLCB_child2_cal();
    void NLCB_child3_cal();
    void NLCB_addChild_cal();
    void net_NLCB_child1_cal();
    void net_NLCB_child2_cal();
    void net_NLCB_child3_cal();
    void net_NLCB_addChild_cal();
    void total_NLCB_cal();
    void monthly_NLCB_cal();
    // Northwest Territories and Nunavut child benefits, territorial workers' supplement.
    void basic_NWTCB_cal();
    void basic_NUCB_cal();
    void TWS_lineB_cal();
    void TWS_lineD_cal();
    void TWS_lineE_cal();
    void TWS_1_cal();
    void TWS_cal();
    void total_NWTCB_cal();
    void total_NUCB_cal();
    void monthly_NWTCB_cal();
    void monthly_NUCB_cal();
    // Nova Scotia child benefit.
    void NSCB_child1_cal();
    void NSCB_child2_cal();
    void NSCB_addChild_cal();
    void total_NSCB_cal();
    void NSCB_rate_cal();
    void NSCB_deduction_1_cal();
    void NSCB_deduction_cal();
    void net_NSCB_cal();
    void monthly_NSCB_cal();
    // Ontario Child Benefit.
    void total_OCB_cal();
    void OCB_deduction_1_cal();
    void OCB_deduction_cal();
    void net_OCB_cal();
    void monthly_OCB_cal();
    // Yukon child benefit.
    void total_YCB_cal();
    void YCB_deduction_1_cal();
    void YCB_deduction_cal();
    void net_YCB_cal();
    void monthly_YCB_cal();

private:
    // Column c of summary item i: columns 1 and 2 sum the item's lines, 3 and 5 derive.
    void comparison(int item, int column);
};
class FormSUMs : public FormTypeOf<FormSUM> {
public:
    void init() override;
    void add_internal_srcs() override;
    // The same-form links of the derived columns 3 and 5 of an item.
    void add_cal_src_local(const std::string& base);
};
}  // namespace qm
