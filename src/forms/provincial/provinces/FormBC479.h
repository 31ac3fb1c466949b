// BC479: British Columbia Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormBC479 : public FormData {
    QM_FORM_METHODS(FormBC479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 0; }
    // Calculation methods, in line order (the family net income block first).
    void line7_cal();
    void line8_cal();
    void line6035_cal();
    void line11_cal();
    void line12_1_cal();
    void line12_cal();
    void line13_cal();
    void line17_1_cal();
    void line17_cal();
    void line6051_cal();
    void line6053_cal();
    void line6055_cal();
    void line6056_cal();
    void line22_1_cal();
    void line22_cal();
    void line23_cal();
};
class FormBC479s : public FormTypeOf<FormBC479> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
