// ON479: Ontario Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Holds the Ontario credits form for one return: add_fields and add_internal_fields declare its
// lines, init_value sets the starting amounts, and the calculation methods fill the derived ones.
// It builds on FormData directly and not on the 428 tax form, so shared credit rules are called by
// province code.
class FormON479 : public FormData {
    QM_FORM_METHODS(FormON479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6110_1_cal();
    void line6116_cal();
    void line11_cal();
    void line12_1_cal();
    void line12_cal();
    void line13_cal();
    void line14_cal();
    void line16_cal();
    void line17_cal();
    void line18_1_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line6035_cal();
    void line6099_1_cal();
    void line24_1_cal();
    void line24_cal();
    void line25_cal();
    void line26_1_cal();
    void line26_2_cal();
    void line26_3_cal();
    void line26_cal();
    void line27_cal();
    void line28_cal();
    void line30_cal();
    void line6266_cal();
    void line6266_1_cal();
    void line32_cal();
    void line35_cal();
};
// Describes the form's type; add_internal_srcs must name the sources that the calculations above
// read.
class FormON479s : public FormTypeOf<FormON479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
