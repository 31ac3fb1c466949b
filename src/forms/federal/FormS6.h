// S6: Working Income Tax Benefit.
#pragma once
#include "model/FormBase.h"
namespace qm {
// One return's S6 data. The _cal methods take no arguments and return nothing: each reads its
// sources from the fields and stores its result in the field it is named after, so they work
// together only through field values. The order in the list is for reading; what depends on what
// is declared in FormS6s.
class FormS6 : public FormData {
    QM_FORM_METHODS(FormS6)
public:
    void add_fields() override;
    void init_value() override;
    void Form_Change(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void spouse_line382_yes_cal();
    void spouseNonEligible_cal();
    void spouse_spouseNonEligible_cal();
    void eligible_cal();
    void line3_col1_cal();
    void line3_col2_cal();
    void line383_cal();
    void line384_cal();
    void line5_col1_cal();
    void line5_col2_cal();
    void line386_cal();
    void line7_col1_cal();
    void line387_cal();
    void line8_cal();
    void line9_col1_cal();
    void line9_col2_cal();
    void line389_cal();
    void line11_col1_cal();
    void line11_col2_cal();
    void line12_col1_cal();
    void line12_col2_cal();
    void line13_col1_cal();
    void line13_col2_cal();
    void line14_col1_cal();
    void line390_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_cal();
    void line22_1_cal();
    void line22_cal();
    void line23_cal();
    void line24_cal();
    void line25_cal();
    void line26_cal();
    void line27_1_cal();
    void line27_cal();
    void line28_cal();
    void line29_cal();
    void line30_cal();
    void line31_cal();
    void line32_cal();
    void line33_cal();
    void line34_1_cal();
    void line34_cal();
    void line35_cal();
    void line36_cal();
    void line37_cal();
    void line38_cal();
    void line39_1_cal();
    void line39_cal();
    void line40_cal();
    void line41_cal();
    void line42_cal();

private:
    bool spouseCounts();        // own-return lines of the spouse's column
    bool mirroredSpouseCounts();  // spouse fields, gated by the other return's mirror of the same facts
    // True when line392_yes is ticked and the eligible field is 1. It does not look at
    // line391_yes, so the supplement can be claimed without the basic benefit.
    bool claimsSupplement();
};
// The form type that goes with FormS6. It adds the form's data and declares the links between
// fields, so a method that starts reading another field needs a matching change in add_cal_srcs.
class FormS6s : public FormTypeOf<FormS6> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
