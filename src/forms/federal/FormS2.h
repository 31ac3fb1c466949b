// S2: Federal Amounts Transferred From Your Spouse or Common-law Partner.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS2 : public FormData {
    QM_FORM_METHODS(FormS2)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line353_cal();
    void line361_cal();
    void line355_cal();
    void line357_cal();
    void line360_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line351_cal();
    void line351_1_cal();
    void line10_cal();
    // Married or living common-law, or the marital status changed in the year; shows why not.
    bool married();
};
class FormS2s : public FormTypeOf<FormS2> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
