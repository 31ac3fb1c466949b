// MB479: Manitoba Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// The calculations pass nothing to each other directly; they share the form's fields. A new
// calculated line therefore needs a field, its links in FormMB479s, a method here and an entry in
// the method table of the source file.
class FormMB479 : public FormData {
    QM_FORM_METHODS(FormMB479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order (the family net income block first).
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line6090_cal();
    void line6090_1_cal();
    void line13_cal();
    void line6095_1_cal();
    void line6097_1_cal();
    void line6099_1_cal();
    void line6105_cal();
    void line18_1_cal();
    void line18_cal();
    void line19_cal();
    void line6110_1_cal();
    void line6116_cal();
    void line25_cal();
    void line26_cal();
    void line27_1_cal();
    void line27_cal();
    void line28_1_cal();
    void line28_cal();
    void line29_cal();
    void line30_cal();
    void line31_cal();
    void line6120_cal();
    void line6122_1_cal();
    void line34_cal();
    void line35_cal();
    void line36_1_cal();
    void line36_cal();
    void line6124_cal();
    void line38_cal();
    void line38_1_cal();
    void line40_cal();
    void line41_cal();
    void line42_cal();
    void line6130_cal();
    void line44_cal();
    // The row counts from 1 and selects the fields dayN and creditN, so row 2 reads day2 for
    // credit2.
    void credit_cal(int row);
    void primary_credit_cal();
    void line6125_cal();
    void line46_cal();
    void line48_cal();
    void line6134_cal();
    void line50_cal();
    void line53_1_cal();
    void line53_cal();
    void line54_cal();
    void line6143_cal();
    void line56_cal();

private:
    // Shared by line9_cal and Form_Change, so both apply the same test of separation.
    bool separated();
};
// Holds the setup and the links between lines, while FormMB479 holds the fields and calculations
// they refer to by name.
class FormMB479s : public FormTypeOf<FormMB479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
