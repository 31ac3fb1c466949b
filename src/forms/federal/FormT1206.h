// T1206: Tax on Split Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Splits a form into its per-copy data and its form-level set-up: FormT1206 declares the fields,
// the validation, the print decision and the line calculations, while FormT1206s sets the form up
// and declares calculation sources. The calculation methods take no arguments and return nothing,
// so a result has to travel through the form's own state and not back to a caller.
class FormT1206 : public FormData {
    QM_FORM_METHODS(FormT1206)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line6836_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_1_cal();
    void line11_cal();
    void line12_cal();
    void line6838_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_cal();
    void line22_cal();
    void line23_cal();
    void line24_1_cal();
    void line24_cal();
    void line25_cal();
    void line26_cal();
    void line27_1_cal();
    void line27_cal();
    void line28_1_cal();
    void line28_cal();
    void line29_cal();
    void line6837_1_cal();
    void line6838_1_cal();
    void line30_1_cal();
    void line30_cal();
    void line31_cal();
    void line32_cal();
    void line33_cal();
};
// Overrides init and add_cal_srcs only; validation and printing belong to FormT1206.
class FormT1206s : public FormTypeOf<FormT1206> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
