// NS428: Nova Scotia Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
class FormNS428 : public Form428 {
    QM_FORM_METHODS(FormNS428)
public:
    FormNS428() : Form428("NS") {}
    void add_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6372_cal();
    void line5823_cal();
    void total_month_cal();
};
class FormNS428s : public Form428Type<FormNS428> {
public:
    FormNS428s() : Form428Type("NS") {}
    void add_own_srcs() override;
};
}  // namespace qm
