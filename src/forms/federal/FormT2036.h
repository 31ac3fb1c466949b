// T2036: Provincial or Territorial Foreign Tax Credit, one copy per foreign country.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2036 : public FormData {
    QM_FORM_METHODS(FormT2036)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void foreign_country_cal();
    void country_name_cal();
    void line1_cal();
    void line2_cal();
    void line3_cal();
    void line4_1_cal();
    void line4_2_cal();
    void line4_3_cal();
    void line4_cal();
    void line5_cal();
    void amountCountry0_cal();
    void amountCountry1_cal();
    void amountCountry2_cal();
    void amountCountry3_cal();
    void amountCountry4_cal();

private:
    std::string federal(const char* field) const;
    double largest(const char* family);
    void slot(int k);
};
class FormT2036s : public FormTypeOf<FormT2036> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
