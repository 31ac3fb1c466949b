// PE428: Prince Edward Island Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
class FormPE428 : public Form428 {
    QM_FORM_METHODS(FormPE428)
public:
    FormPE428() : Form428("PE") {}
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void total_children_months_cal();
    void line6372_cal();
    void line5823_cal();
    void line50_1_cal();
    void line50_cal();
    void line51_cal();
    void line6342_cal();
    void line53_cal();
    void line73_cal();
    void line74_cal();
    void line76_cal();
    void line77_cal();
    void line78_cal();
    void line79_cal();
    void line80_cal();

protected:
    void add_own_credit_fields() override;
};
// Links the lines that FormPE428 adds; its code must match the one given to the form.
class FormPE428s : public Form428Type<FormPE428> {
public:
    FormPE428s() : Form428Type("PE") {}
    void add_own_srcs() override;
};
}  // namespace qm
