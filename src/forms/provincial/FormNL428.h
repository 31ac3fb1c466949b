// NL428: Newfoundland and Labrador Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
class FormNL428 : public Form428 {
    QM_FORM_METHODS(FormNL428)
public:
    FormNL428() : Form428("NL") {}
    void add_fields() override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6186_cal();
};
class FormNL428s : public Form428Type<FormNL428> {
public:
    FormNL428s() : Form428Type("NL") {}
    void add_own_srcs() override;
};
}  // namespace qm
