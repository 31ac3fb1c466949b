// NL428: Newfoundland and Labrador Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
// Builds the NL return on Form428: the overrides add the province's own fields, start values and
// checks, and the _cal methods take no arguments and return nothing, since their inputs and
// results are fields of the form. FormNL428s, its type class, names the sources of those fields.
class FormNL428 : public Form428 {
    QM_FORM_METHODS(FormNL428)
public:
    FormNL428() : Form428("NL") {}
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line49_cal();
    void line50_cal();
    void line52_cal();
    void line53_cal();
    void line55_cal();
    void line56_cal();
    void line57_cal();
    void line58_cal();
    void line59_cal();
    void line60_cal();
    void line6186_cal();
    void line62_cal();
    void line69_cal();
    void line6188_cal();
    void line6189_cal();
    void line73_cal();
    void line74_cal();
    void line75_cal();
    void line76_cal();
    void line78_1_cal();
    void line78_cal();
    void line79_1_cal();
    void line79_cal();
    void line80_cal();
    void line81_cal();
    void line82_cal();
    void line83_cal();
};
// Pairs with FormNL428 through the template argument; both constructors have to give the same
// province code.
class FormNL428s : public Form428Type<FormNL428> {
public:
    FormNL428s() : Form428Type("NL") {}
    void add_own_srcs() override;
};
}  // namespace qm
