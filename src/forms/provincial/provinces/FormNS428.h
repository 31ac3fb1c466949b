// NS428: Nova Scotia Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
// Extends Form428 with Nova Scotia's surtax, credit and children's-month lines. The calculation
// methods share no data members declared here: they work on the form's fields, and FormNS428s
// declares which fields feed which.
class FormNS428 : public Form428 {
    QM_FORM_METHODS(FormNS428)
public:
    FormNS428() : Form428("NS") {}
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6372_cal();
    void line5823_cal();
    void line50_1_cal();
    void line50_cal();
    void line51_cal();
    void line52_cal();
    void line53_cal();
    void line73_cal();
    void line74_cal();
    void line6238_cal();
    void line76_cal();
    void line78_cal();
    void line80_cal();
    void line81_cal();
    void line82_cal();
    void total_month_cal();
};
// Must keep the province code of FormNS428, its template argument.
class FormNS428s : public Form428Type<FormNS428> {
public:
    FormNS428s() : Form428Type("NS") {}
    void add_own_srcs() override;
};
}  // namespace qm
