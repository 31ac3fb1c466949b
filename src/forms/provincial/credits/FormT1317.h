// T1317: Nunavut Business Training Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1317 : public FormData {
    QM_FORM_METHODS(FormT1317)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line4_1_cal();
    void line4_cal();
    void line5_cal();
    void line7_cal();
    void line9_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();
    void line16_cal();
    void line18_cal();
    void line19_cal();
    void line20_cal();
    void line21_cal();
    void line23_cal();
    void line23_24_cal();
};
// Its links must match what the calculation methods read.
class FormT1317s : public FormTypeOf<FormT1317> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
