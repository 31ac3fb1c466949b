// RC269: Employee Contributions to a Foreign Pension Plan or Social Security Arrangement.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC269 : public FormData {
    QM_FORM_METHODS(FormRC269)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void partA_line1_cal();
    void partA_line3_cal();
    void partA_line4_cal();
    void partA_line5_cal();
    void partA_line5_1_cal();
    void partA_line6_cal();
    void line5120_cal();
    void partB_line2_cal();
    void partB_line3_cal();
    void partB_line4_cal();
    void partB_line6_cal();
    void PA_line1_1_cal();
    void PA_line1_cal();
    void line5123_cal();
};
class FormRC269s : public FormTypeOf<FormRC269> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
