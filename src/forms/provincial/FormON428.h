// ON428: Ontario Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
class FormON428 : public Form428 {
public:
    FormON428() : Form428("ON") {}
    void add_fields() override;
    int printNum() override { return 2; }
    // Line 5868: Ontario adds its own medical expenses.
    void line5868_cal() override;

protected:
    void add_own_credit_fields() override;
};
class FormON428s : public Form428Type<FormON428> {
public:
    FormON428s() : Form428Type("ON") {}
    void add_own_srcs() override;
};
}  // namespace qm
