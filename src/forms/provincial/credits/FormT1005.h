// T1005: Manitoba Tuition Fee Income Tax Rebate.
#pragma once
#include "model/FormBase.h"
namespace qm {
// One copy of the form holds the fields, the check on the entered year and the line calculations,
// while FormT1005s sets up the form type and links each calculated line to its sources. A new
// calculated line needs a method, a table entry and a link.
class FormT1005 : public FormData {
    QM_FORM_METHODS(FormT1005)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line4_1_cal();
    void line4_cal();
    void line5_cal();
    void line7_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
};
class FormT1005s : public FormTypeOf<FormT1005> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
