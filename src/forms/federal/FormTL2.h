// TL2: Claim for Meals and Lodging Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Built on FormDataSFD rather than the FormData of FormT936; add_fields and add_netfile_fields run
// the base version before adding their own.
class FormTL2 : public FormDataSFD {
    QM_FORM_METHODS(FormTL2)
public:
    void add_fields() override;
    int printNum() override;
    void Form_Change(FieldData* field) override;
    void add_netfile_fields() override;
    // Calculation methods, in line order.
    void last_name_cal();
    void first_name_cal();
    void SIN_cal();
    void line_i_cal();
    void line_ii_cal();
    void line_iii_cal();
    void line_iv_cal();
    void line8523_cal();
    void line3_1_cal();
    void line3_cal();
    void line8528_cal();
    void line6_1_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line9200_cal();
    void line11_cal();
    void line12_cal();
    void netfile_cal();
    // Filing value.
    std::string SIN();
};
class FormTL2s : public FormTypeOf<FormTL2> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
