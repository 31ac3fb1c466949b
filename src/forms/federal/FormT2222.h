// T2222: Northern Residents Deductions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2222 : public FormData {
    QM_FORM_METHODS(FormT2222)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void col6_trip_cal(int row);
    void col7_trip_cal(int row);
    void zoneA_trip_total_cal();
    void zoneB_trip_total_cal();
    void line1_cal();
    void line2_cal();
    void line6749_cal();
    void line4_1_cal();
    void line6757_cal();
    void line5_1_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line6752_cal();
    void line9_1_cal();
    void line6759_cal();
    void line10_1_cal();
    void line10_cal();
    void line11_cal();
    void line12_1_cal();
    void line12_cal();
    void line13_cal();
    void line6754_cal();
    void line6756_cal();
    void line17_cal();
    void line18_1_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_1_cal();
    void line21_cal();

private:
    // Serves both trip columns. It sets the result of the calculation that calls it, so call it
    // only from there.
    void tripInZone(int row, const char* zone);
};
class FormT2222s : public FormTypeOf<FormT2222> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
