// BC428: British Columbia Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
class FormBC428 : public Form428 {
    QM_FORM_METHODS(FormBC428)
public:
    FormBC428() : Form428("BC") {}
    void add_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6153_cal();
    void line49_cal();
    void line50_cal();
    // Income equal to the cut-off already gets no reduction.
    void line51_cal();
    void line52_cal();
    void line54_cal();
    void line56_1_cal();
    void line56_cal();
    void line57_1_cal();
    void line57_cal();
    void line58_cal();
    // Logging tax of 900 and a federal credit of 500 give min(300, 250) = 250.
    void line59_cal();
    void line60_cal();
    void line60_1_cal();
    void line62_cal();
    void line63_cal();
    void line66_1_cal();
    void line66_cal();
    void line67_cal();
    void line6881_cal();
    void line69_cal();
};
class FormBC428s : public Form428Type<FormBC428> {
public:
    FormBC428s() : Form428Type("BC") {}
    void add_own_srcs() override;
};
}  // namespace qm
