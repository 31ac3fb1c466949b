// NT479: Northwest Territories Credits.
#pragma once
#include "forms/provincial/kinds/TerritorialCredits.h"
namespace qm {
// Declares the credits form as calculation methods over named fields, on top of
// TerritorialCreditsForm. FormNT479 has the fields, the starting values, the checks on entries and
// the calculations, while FormNT479s sets the form up and links its fields to the sources they
// depend on.
class FormNT479 : public TerritorialCreditsForm {
    QM_FORM_METHODS(FormNT479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void loop_line7_cal();
    void line6250_cal();
    void line6247_cal();
    void line9_1_cal();
    void line9_cal();
    void line6248_cal();
    void line6250_1_cal();
    void line12_1_cal();
    void line12_cal();
    void line6249_cal();
    void line6249_1_cal();
    void line6251_cal();
};
class FormNT479s : public FormTypeOf<FormNT479> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
