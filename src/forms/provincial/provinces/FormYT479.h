// YT479: Yukon Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT479 : public FormData {
    QM_FORM_METHODS(FormYT479)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return 1; }
    // Calculation methods, in line order.
    void line2_cal();
    void line3_cal();
    void line4_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_cal();
    void line6389_cal();
    void line26_1_cal();
    void line26_cal();
    void line28_cal();
    void line6386_cal();
};
class FormYT479s : public FormTypeOf<FormYT479> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
