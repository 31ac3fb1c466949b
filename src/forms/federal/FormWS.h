// Federal worksheet: instalments, social benefits repayment, age, pension and
// disability supplement amounts, the political contribution table and the
// refundable medical expense supplement.
#pragma once
#include "model/FormBase.h"

namespace qm {

// Each calculation takes no argument and returns nothing, so its result reaches the form through
// state and never through the call itself. A caller that needs a line's amount must read it from
// the form afterwards.
class FormWS : public FormData {
    QM_FORM_METHODS(FormWS)
public:
    void add_fields() override;
    // Empty on purpose of the override: the base version does not run, so this hook gives a new
    // copy no starting values.
    void init_value() override {}
    // Accepts whatever it is given, null included, since the argument is never looked at.
    bool form_validate(FieldData*) override { return true; }
    // An edit sets off nothing from here.
    void Form_Change(FieldData*) override {}
    int printNum() override { return -1; }

    // Instalments.
    void instalment_line1_cal();
    void instalment_line2_cal();
    void instalment_line3_cal();
    void instalment_line4_1_cal();
    void instalment_line4_cal();
    void instalment_line5_cal();
    // Line 235: social benefits repayment.
    void line235_line1_cal();
    void line235_line2_cal();
    void line235_line3_cal();
    void line235_line4_cal();
    void line235_line5_cal();
    void line235_line6_cal();
    void line235_line7_cal();
    void line235_line8_cal();
    void line235_line9_cal();
    void line235_line10_1_cal();
    void line235_line10_cal();
    void line235_line11_cal();
    void line235_line12_cal();
    void line235_line13_cal();
    void line235_line14_1_cal();
    void line235_line14_cal();
    void line235_line15_cal();
    // The numbering goes from 15 straight to 17, as other groups also pass over numbers, so don't
    // infer a method from the line count.
    void line235_line17_cal();
    void line235_line18_cal();
    void line235_line19_cal();
    void line235_line20_cal();
    void line235_line21_cal();
    // Line 301: age amount.
    void line301_line1_cal();
    void line301_line2_cal();
    void line301_line3_cal();
    void line301_line4_cal();
    void line301_line5_cal();
    void line301_line6_cal();
    // Line 314: pension amount.
    void line314_line1_cal();
    void line314_line1_1_cal();
    void line314_line2_cal();
    void line314_line5_1_cal();
    void line314_line5_cal();
    void line314_line6_cal();
    void line314_line6_1_cal();
    void line314_line7_cal();
    void line314_line7_1_cal();
    void line314_lineA_cal();
    void line314_lineA_1_cal();
    // Line 316: disability supplement.
    void line316_line1_cal();
    void line316_line3_cal();
    void line316_line4_1_cal();
    void line316_line4_cal();
    void line316_line5_cal();
    // Line 452: refundable medical expense supplement.
    void line452_line1_cal();
    void line452_line2_cal();
    void line452_line3_1_cal();
    void line452_line3_cal();
    void line452_line4_cal();
    void line452_line5_cal();
    void line452_line6_1_cal();
    void line452_line6_cal();
    void line452_line7_cal();
    void line452_line8_cal();
    void line452_line9_cal();
    void line452_line10_1_cal();
    void line452_line10_cal();
    void line452_line11_cal();
    void line452_line13_cal();
    void line452_line14_cal();
    void line452_line15_cal();
    void line452_line16_cal();
};

// Works for the form type as a whole, while FormWS is one copy of it.
class FormWSs : public FormTypeOf<FormWS> {
public:
    void init() override;
    // Sources belong to the type and not to a copy, just as linkAtRate registers a line's sources
    // on a FormBase.
    void add_cal_srcs() override;
};

}  // namespace qm
