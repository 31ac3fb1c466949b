// MB428: Manitoba Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
// FormMB479 reads line5812, line5816, line6071 and, from the other taxpayer's return, line2 of
// this form by name, so renaming one of those fields means changing its links and calculations
// too. The constructor passes the province code to Form428, and the methods below add the Manitoba
// part on top of it.
class FormMB428 : public Form428 {
    QM_FORM_METHODS(FormMB428)
public:
    FormMB428() : Form428("MB") {}
    void add_fields() override;
    void init_value() override;
    int printNum() override { return 0; }
    bool form_validate(FieldData* field) override;
    // Calculation methods, in line order.
    void line5838_cal();
    void line6147_cal();
    void line52_cal();
    void line53_cal();
    void line55_cal();
    void line56_cal();
    void line57_cal();
    void line6085_cal();
    void line59_cal();
    void line6092_cal();
    void line61_cal();
    void line6083_cal();
    void line63_cal();
    void line6086_cal();
    void line65_cal();
    // The family tax reduction.
    void line2_cal();
    void line3_cal();
    void line4_cal();
    void line6070_cal();
    void line6071_cal();
    void line6072_1_cal();
    void line6074_1_cal();
    void line6076_1_cal();
    void line10_cal();
    void line11_1_cal();
    void line11_cal();
    void line12_cal();

private:
    bool married();
};
// Takes the same "MB" code as the form class; the two have to agree.
class FormMB428s : public Form428Type<FormMB428> {
public:
    FormMB428s() : Form428Type("MB") {}
    void add_own_srcs() override;
};
}  // namespace qm
