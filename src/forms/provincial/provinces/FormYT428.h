// YT428: Yukon Tax.
#pragma once
#include "forms/provincial/kinds/TerritorialTax.h"
namespace qm {
// Adds the Yukon surtax and the low-income family credit to the common territorial tax form. The
// methods follow the calculation: surtax, adjusted net income, the credit and its reduction, then
// the net tax in line75.
class FormYT428 : public TerritorialForm428 {
    QM_FORM_METHODS(FormYT428)
public:
    // Defined in the .cpp, where the table of shared lines it passes on is local.
    FormYT428();
    void add_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line53_cal();
    void line55_cal();
    void line57_1_cal();
    void line57_cal();
    void line58_cal();
    void line60_cal();
    void line60_1_cal();
    void line61_cal();
    void line62_cal();
    void line63_cal();
    void line64_cal();
    void line65_cal();
    void line6384_cal();
    void line67_cal();
    void line69_cal();
    void line71_1_cal();
    void line71_cal();
    void line72_cal();
    void line73_1_cal();
    void line73_cal();
    void line74_cal();
    void line75_cal();
};
class FormYT428s : public Form428Type<FormYT428> {
public:
    FormYT428s() : Form428Type("YT") {}
    void add_own_srcs() override;
};
}  // namespace qm
