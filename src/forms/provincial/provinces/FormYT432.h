// YT432: Yukon First Nations Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT432 : public FormData {
    QM_FORM_METHODS(FormYT432)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    void line2_cal();
    void line3_1_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line8_1_cal();
    void line8_cal();
    void line9_cal();
};
class FormYT432s : public FormTypeOf<FormYT432> {
public:
    void init() override;
    void add_internal_srcs() override;
};
// The share of the federal tax a Yukon First Nation takes, in percent, by its
// code ("11002"); 0 for a code without one.
int firstNationRate(double code);
}  // namespace qm
