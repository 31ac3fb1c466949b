// ABIL: Allowable Business Investment Loss.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormABIL : public FormData {
    QM_FORM_METHODS(FormABIL)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void lineA_cal();
    void lineB_cal();
    void lineC_cal();
    void lineD_1_cal();
    void lineD_cal();
    void line1_cal();
    void line2_cal();
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();
    void line15_cal();
};
class FormABILs : public FormTypeOf<FormABIL> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
