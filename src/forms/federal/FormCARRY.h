// CARRY: Carry-Forward Amounts.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormCARRY : public FormData {
    QM_FORM_METHODS(FormCARRY)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    // Calculation methods, in line order.
    void RRSP2_cal();
    void RRSP3_cal();
    void moving3_cal();
    void GST2_cal();
    void GST3_cal();
    void federalTuition2_cal();
    void federalTuition3_cal();
    void provincialTuition2_cal();
    void provincialTuition3_cal();
    void CNIL2_cal();
    void CNIL4_cal();
    void AMT2_cal();
    void AMT3_cal();
};
class FormCARRYs : public FormTypeOf<FormCARRY> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
