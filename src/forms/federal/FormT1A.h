// T1A: Request for Loss Carryback.
#pragma once
#include <array>

#include "model/FormBase.h"
#include "forms/federal/LossClaims.h"
namespace qm {
// The fields that hold what each section, I to V, leaves for later years.
inline constexpr std::array<const char*, 5> t1aResultFields = {"sectionI_result", "sectionII_result", "sectionIII_result",
                                                               "sectionIV_result", "sectionV_result"};
class FormT1A : public FormData {
    QM_FORM_METHODS(FormT1A)
public:
    void add_fields() override;
    // Adds the value being entered to the stored amounts of the section's other two years. With
    // 10,000 available and 7,000 stored there, 3,000 passes and 3,001 is refused.
    bool form_validate(FieldData* field) override;
    // Returns 0 to print and -1 when the five carry-back sums are all zero.
    int printNum() override;
    // Calculation methods, in line order.
    void name_cal();
    void SIN_cal();
    // Income and loss of each source row.
    void income1_cal() { income_cal(1); }
    void income2_cal() { income_cal(2); }
    void income3_cal() { income_cal(3); }
    void income4_cal() { income_cal(4); }
    void income5_cal() { income_cal(5); }
    void income6_cal() { income_cal(6); }
    void income7_cal() { income_cal(7); }
    void income8_cal() { income_cal(8); }
    void income9_cal() { income_cal(9); }
    void income10_cal() { income_cal(10); }
    void income11_cal() { income_cal(11); }
    void income20_cal() { income_cal(20); }
    // Despite its name this amount is a deduction: line C subtracts it from line A.
    void income22_cal() { income_cal(22); }
    void loss1_cal() { loss_cal(1); }
    void loss2_cal() { loss_cal(2); }
    void loss3_cal() { loss_cal(3); }
    void loss4_cal() { loss_cal(4); }
    void loss5_cal() { loss_cal(5); }
    void loss6_cal() { loss_cal(6); }
    void loss7_cal() { loss_cal(7); }
    void loss8_cal() { loss_cal(8); }
    void loss9_cal() { loss_cal(9); }
    void loss12_cal() { loss_cal(12); }
    void loss13_cal() { loss_cal(13); }
    void loss14_cal() { loss_cal(14); }
    void loss15_cal() { loss_cal(15); }
    void loss16_cal() { loss_cal(16); }
    void loss17_cal() { loss_cal(17); }
    void loss18_cal() { loss_cal(18); }
    void loss256_cal();
    void lineA_cal();
    void lineB_cal();
    void lineC_1_cal();
    void lineC_cal();
    void lineD_cal();
    void lineE_cal();
    void lineF_cal();
    void lineG_1_cal();
    void lineG_cal();
    void sectionI_result_cal();
    void sectionII_line1_cal();
    void sectionII_line2_cal();
    void lineH_cal();
    void lineI_cal();
    void lineJ_1_cal();
    void lineJ_cal();
    void sectionII_result_cal();
    void lineK_cal();
    void lineO_1_cal();
    void lineO_cal();
    void sectionIII_result_cal();
    void sectionIV_line1_cal();
    void sectionIV_line2_1_cal();
    void sectionIV_line2_cal();
    void sectionIV_result_cal();
    void sectionV_line1_cal();
    void sectionV_line2_1_cal();
    void sectionV_line2_cal();
    void sectionV_result_cal();
    // Works out both pool sums and passes the partner field along with its own, as the next three
    // do, so the two fields of a pair must stay matched.
    void restrictedFarm_income_cal();
    void restrictedFarm_losses_cal();
    void rentalAllowance_income_cal();
    void rentalAllowance_claimed_cal();

private:
    // An unknown row gives 0. Row 1 with 40,000 of income and 45,000 of deductions gives income 0
    // and loss 5,000.
    void income_cal(int row);
    void loss_cal(int row);
};
class FormT1As : public FormTypeOf<FormT1A> {
public:
    // Next year's carry-forward reads what each section leaves for later years.
    bool keptForNextYear() const override { return true; }
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
