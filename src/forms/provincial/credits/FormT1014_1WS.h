// T1014WS: British Columbia Training Tax Credit Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1014_1WS : public FormData {
    QM_FORM_METHODS(FormT1014_1WS)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void line3_cal();
    void line6_1_cal();
    void line6_cal();
    void line9_1_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line15_1_cal();
    void line15_cal();
    void line18_1_cal();
    void line18_cal();
    void line19_cal();
};
class FormT1014_1WSs : public FormTypeOf<FormT1014_1WS> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
