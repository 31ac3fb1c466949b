// T1229: Statement of Resource Expenses and Depletion Allowance.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares the calculations of a resource expense form, one method per computed line: two sets of
// CEE and CDE figures with their totals, the CCEE, CCDE and CCOGPE blocks, then Parts III and IV.
// These methods take no argument and return nothing, so a result reaches other lines through the
// form's fields. The companion type class sets the form up and is where the sources of the
// calculations are declared.
class FormT1229 : public FormData {
    QM_FORM_METHODS(FormT1229)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    // Calculation methods, in line order.
    void CEE_renunciation1_cal();
    void CEE_assistance1_cal();
    void CDE_renunciation1_cal();
    void CDE_assistance1_cal();
    void qualifying_expense1_cal();
    void CEE_renunciation2_cal();
    void CEE_assistance2_cal();
    void CDE_renunciation2_cal();
    void CDE_assistance2_cal();
    void qualifying_expense2_cal();
    void CEE_renunciation_total_cal();
    void CEE_assistance_total_cal();
    void CDE_renunciation_total_cal();
    void CDE_assistance_total_cal();
    void qualifying_expense_total_cal();
    void interest_free_reduction_cal();
    void interest_free_expenses_cal();
    void CCEE_line2_cal();
    void CCEE_line3_cal();
    void CCEE_subtotal2_cal();
    void CCEE_line6_cal();
    void CCEE_line8_cal();
    void CCEE_line9_cal();
    void CCEE_subtotal3_cal();
    void CCEE_lineA_cal();
    void CCEE_line14_cal();
    void CCEE_lineB_cal();
    void CCEE_line17_cal();
    void CCDE_line2_cal();
    void CCDE_line3_cal();
    void CCDE_subtotal2_cal();
    void CCDE_line6_cal();
    void CCDE_line9_cal();
    void CCDE_subtotal3_cal();
    void CCDE_lineA_cal();
    void CCDE_line14_cal();
    void CCDE_lineB_cal();
    void CCDE_line17_cal();
    void CCOGPE_line3_cal();
    void CCOGPE_subtotal2_cal();
    void CCOGPE_line9_cal();
    void CCOGPE_subtotal3_cal();
    void CCOGPE_lineA_cal();
    void CCOGPE_line14_cal();
    void CCOGPE_lineB_cal();
    void CCOGPE_line17_cal();
    void partIII_line1_cal();
    void partIII_line2_cal();
    void partIII_line3_cal();
    void partIII_line4_cal();
    void partIV_line1_cal();
    void partIV_line2_cal();
    void partIV_line3_cal();

private:
    // The pool is picked by a C string, so the compiler won't catch a misspelt name.
    void poolClaim(const char* pool);
    void poolBalance(const char* pool);
};
class FormT1229s : public FormTypeOf<FormT1229> {
public:
    void init() override;
    // Keep this in step with the calculations when one of them starts to read another field.
    void add_cal_srcs() override;
};
}  // namespace qm
