// T777: Statement of Employment Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares a form whose calculations take no arguments and return nothing, so their inputs and
// results have to pass through the form's own state rather than through calls. The methods with a
// row argument let one body serve a whole table. FormT777 holds the fields, entry check, print
// decision and arithmetic, while FormT777s carries the set-up and the source links.
class FormT777 : public FormDataSFD {
    QM_FORM_METHODS(FormT777)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    void add_netfile_fields() override;
    // Calculation methods, in line order.
    void line8523_cal();
    void line9281_cal();
    void line1777_cal();
    void line2_cal();
    void line9945_cal();
    void line9368_cal();
    void netfile_cal();
    void line3_1_cal();
    void line4_1_cal();
    void line9_cal();
    void line10_cal();
    void line11_cal();
    void line13_cal();
    void line14_1_cal();
    void line14_cal();
    void line16_cal();
    void line22_cal();
    void subtotal1_cal();
    void line24_2_cal();
    void line24_cal();
    void line25_3_cal();
    void line25_4_cal();
    void line25_5_cal();
    void line25_cal();
    void line25_6_cal();
    // The row picks which table line is worked on, as in the three methods after it.
    void partA_after_UCC_cal(int row);
    void partA_adjustment_cal(int row);
    void partA_base_amount_cal(int row);
    void partA_end_UCC_cal(int row);
    void partB_total_CCA_cal();
    void chartB_lineB_cal();
    void chartB_line3_cal();
    void chartC_line4_1_cal();
    void chartC_line4_2_cal();
    void chartC_line5_1_cal();
    void chartC_line5_cal();
    void chartC_line6_1_cal();
    void chartC_line6_2_cal();
    void chartC_line6_3_cal();
    void chartC_line6_4_cal();
    void chartC_line6_cal();
    void chartC_line7_1_cal();
    void chartC_line7_2_cal();
    void chartC_line7_cal();
    void chartC_line8_cal();
    // Filing value.
    std::string SIN();

private:
    // Hands its figure back to the caller, unlike the void calculations, and takes the column as
    // an argument.
    double leaseLimit(int column);
};
class FormT777s : public FormTypeOf<FormT777> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
