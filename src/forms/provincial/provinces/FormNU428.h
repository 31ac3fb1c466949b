// NU428: Nunavut Tax.
#pragma once
#include "forms/provincial/kinds/TerritorialTax.h"
namespace qm {
class FormNU428 : public TerritorialForm428 {
    QM_FORM_METHODS(FormNU428)
public:
    FormNU428();
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line5823_cal();
    void line50_cal();
    void line52_cal();

protected:
    void add_own_credit_fields() override;
};
class FormNU428s : public Form428Type<FormNU428> {
public:
    FormNU428s() : Form428Type("NU") {}
    void add_own_srcs() override;
};
}  // namespace qm
