// RC71: Statement of Discount Transaction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC71 : public FormData {
    QM_FORM_METHODS(FormRC71)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void partB_line1_1_cal();
    void partB_line1_cal();
    void partB_line2_1_cal();
    void partB_line2_cal();
    void partB_line3_cal();
    void partD_line5_cal();
    void partE_line1_cal();
    void partF_line1_cal();
};
class FormRC71s : public FormTypeOf<FormRC71> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
