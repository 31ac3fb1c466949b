// NB428: New Brunswick Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
class FormNB428 : public Form428 {
    QM_FORM_METHODS(FormNB428)
public:
    FormNB428() : Form428("NB") {}
    void add_fields() override;
    int printNum() override { return 2; }
    // Calculation methods, in line order.
    void line6156_cal();
};
class FormNB428s : public Form428Type<FormNB428> {
public:
    FormNB428s() : Form428Type("NB") {}
    void add_own_srcs() override;
};
}  // namespace qm
