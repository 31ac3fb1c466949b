// Appendix: answers and detail amounts the government forms need and have no room for.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormAPPENDIX : public FormData {
    QM_FORM_METHODS(FormAPPENDIX)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods, in line order.
    void line104_4_cal();
    void line104_41_cal();
    void line104_7_cal();
    void line115_3_cal();
    void line130_3_cal();
    void line232_5_cal();
    void line256_4_cal();
    void medicalFromSpouse_cal();
    void line5230_cal();
    void line5344_cal();
    void line5522_cal();
    void line5522_1_cal();
    void line5537_cal();
    void line5538_cal();
};
class FormAPPENDIXs : public FormTypeOf<FormAPPENDIX> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
