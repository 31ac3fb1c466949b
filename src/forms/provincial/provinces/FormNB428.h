// NB428: New Brunswick Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
// Gives New Brunswick its own version of Form428, with separate calculation methods for its lines
// and a type class that adds the links between them. The methods have neither parameters nor
// return values, so a line's value passes to the next through the form's fields and not from call
// to call.
class FormNB428 : public Form428 {
    QM_FORM_METHODS(FormNB428)
public:
    FormNB428() : Form428("NB") {}
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 2; }
    // Calculation methods, in line order.
    void line41_cal();
    void line45_1_cal();
    void line45_cal();
    void line46_cal();
    void line47_1_cal();
    void line47_cal();
    void line48_cal();
    void line49_cal();
    void line50_cal();
    void line6156_cal();
    void line52_cal();
    void line59_cal();
    void line6158_cal();
    void line6159_cal();
    void line63_1_cal();
    void line63_cal();
    void line64_cal();
    void line66_cal();
    void line68_1_cal();
    void line68_cal();
    void line69_1_cal();
    void line69_cal();
    void line70_cal();
    void line72_cal();
    void line73_cal();
    void line75_cal();
    void line76_cal();
    void line77_cal();
    void line78_cal();
    void line79_cal();
    void line80_cal();
};
// The template argument ties this type to FormNB428, so the province code must be the same in
// both.
class FormNB428s : public Form428Type<FormNB428> {
public:
    FormNB428s() : Form428Type("NB") {}
    void add_own_srcs() override;
};
}  // namespace qm
