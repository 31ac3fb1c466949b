// NU479: Nunavut Credits.
#pragma once
#include "forms/provincial/kinds/TerritorialCredits.h"
namespace qm {
class FormNU479 : public TerritorialCreditsForm {
    QM_FORM_METHODS(FormNU479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order.
    void line6_cal();
    void line8_1_cal();
    void line8_cal();
    void line9_cal();
    void line11_cal();
    void line6394_cal();
    void line6394_1_cal();
    void line6390_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line22_cal();
    void line23_cal();
    void line24_cal();
    void line25_cal();
    void line6399_cal();
    void line27_cal();
};
class FormNU479s : public FormTypeOf<FormNU479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
