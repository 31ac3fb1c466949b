// SK428: Saskatchewan Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
// Holds Saskatchewan's own lines on top of the common Form428, which it builds with the code "SK".
// Fields come from add_fields and the two credit hooks, entries are checked in form_validate, and
// the line methods calculate. FormSK428s is the matching form type.
class FormSK428 : public Form428 {
    QM_FORM_METHODS(FormSK428)
public:
    FormSK428() : Form428("SK") {}
    void add_fields() override;
    // A constant 0, so printing depends on no line's value.
    int printNum() override { return 0; }
    bool form_validate(FieldData* field) override;
    // Calculation methods, in line order.
    void line5821_cal();
    void line5822_cal();
    void line6355_cal();
    void line42_cal();
    void line53_cal();
    void line54_cal();
    void line56_cal();
    void line58_cal();
    void line59_cal();
    void line6374_cal();
    void line6374_1_cal();
    void line63_cal();
    void line63_1_cal();
    void line6356_cal();
    void line6357_cal();
    void line67_1_cal();
    void line67_cal();
    void line68_1_cal();
    void line68_cal();
    void line69_cal();
    void line71_cal();
    void line74_1_cal();
    void line74_cal();
    void line75_cal();
    void line76_cal();
    void line77_cal();
    void line78_cal();

protected:
    void add_own_credit_fields() override;
    void add_tax_credit_fields() override;
};
// The code passed here has to stay the same as the one in FormSK428's constructor.
class FormSK428s : public Form428Type<FormSK428> {
public:
    FormSK428s() : Form428Type("SK") {}
    void add_own_srcs() override;
};
}  // namespace qm
