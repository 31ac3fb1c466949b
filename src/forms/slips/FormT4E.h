// T4E: Statement of Employment Insurance and Other Benefits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT4E : public FormData {
    QM_FORM_METHODS(FormT4E)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    // Calculation methods, in box order.
    void box12_cal();
    void trigger_cal();
    void line119_cal();
    void repay_eng_line0_cal();
    void repay_eng_line1_cal();
    void repay_eng_line2_cal();
    void repay_eng_line3_cal();
    void repay_eng_line4_cal();
    void repay_fre_line0_cal();
    void repay_fre_line1_cal();
    void repay_fre_line2_cal();
    void repay_fre_line3_cal();
    void repay_fre_line4_cal();
};
class FormT4Es : public FormTypeOf<FormT4E> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
