// AB428: Alberta Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
class FormAB428 : public Form428 {
    QM_FORM_METHODS(FormAB428)
public:
    FormAB428() : Form428("AB") {}
    void add_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line5816_1_cal();
    void line5816_2_cal();
    void line5816_3_cal();
    void line5895_cal();
    void line41_cal();
    void line42_cal();
    void line44_cal();
    void line46_cal();
    void line47_1_cal();
    void line47_cal();
    void line48_cal();
    void line6006_cal();
    void line50_cal();
};
class FormAB428s : public Form428Type<FormAB428> {
public:
    FormAB428s() : Form428Type("AB") {}
    void add_own_srcs() override;
};
}  // namespace qm
