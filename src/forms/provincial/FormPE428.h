// PE428: Prince Edward Island Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
class FormPE428 : public Form428 {
    QM_FORM_METHODS(FormPE428)
public:
    FormPE428() : Form428("PE") {}
    void add_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6342_cal();
};
class FormPE428s : public Form428Type<FormPE428> {
public:
    FormPE428s() : Form428Type("PE") {}
    void add_own_srcs() override;
};
}  // namespace qm
