// NT428: Northwest Territories Tax.
#pragma once
#include "forms/provincial/kinds/TerritorialTax.h"
namespace qm {
class FormNT428 : public TerritorialForm428 {
    QM_FORM_METHODS(FormNT428)
public:
    FormNT428();
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line49_cal();
    void line51_cal();
    void line52_cal();
    void line54_cal();
};
class FormNT428s : public Form428Type<FormNT428> {
public:
    FormNT428s() : Form428Type("NT") {}
    void add_own_srcs() override;
};
}  // namespace qm
