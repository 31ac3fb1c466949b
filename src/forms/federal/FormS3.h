// S3: Capital Gains or Losses.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Class totals such as line107 read every copy of the form, so line191, line197 and line199 are
// worked out in copy 0 only; otherwise each copy would repeat the same totals.
class FormS3 : public FormData {
    QM_FORM_METHODS(FormS3)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line5230_cal();
    void capital_property_gift_cal();
    void first_gain_cal();
    void second_farm_gain_cal();
    void second_mortgage_gain_cal();
    void third_gain_cal();
    void forth_gain_cal();
    void fifth_gain_cal();
    void sixth_gain_cal();
    void seventh_gain_cal();
    void eighth_gain_cal();
    void line106_cal();
    void line107_cal();
    void line109_cal();
    void line110_cal();
    void line123_cal();
    void line124_cal();
    void line131_cal();
    void line132_cal();
    void line136_cal();
    void line138_cal();
    void line151_cal();
    void line153_cal();
    void line154_cal();
    void line155_cal();
    // Gains of 500 and -200 on two copies give 500, not 300.
    void line158_cal();
    void lpp_losses_cal();
    void line159_cal();
    void line174_cal();
    void line176_cal();
    void line178_cal();
    void line191_cal();
    void line192_cal();
    void line197_cal();
    void line199_cal();

private:
    // Builds the three input names from the prefix and stores through setResult, so it belongs
    // inside the calculation method of that class's gain field.
    void gain(const char* prefix);
};
class FormS3s : public FormTypeOf<FormS3> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
