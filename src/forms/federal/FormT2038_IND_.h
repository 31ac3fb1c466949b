// T2038(IND): Investment Tax Credit (Individuals).
#pragma once
#include "model/FormBase.h"
namespace qm {
// Holds the fields and calculations of one investment tax credit form. The _cal methods pass
// values on through named fields rather than members, so their order here does not matter to the
// result, while the links made by FormT2038_IND_s do.
class FormT2038_IND_ : public FormData {
    QM_FORM_METHODS(FormT2038_IND_)
public:
    void add_fields() override;
    void add_internal_fields() override;
    // Puts the starting refund rate on lineK_4, which stays open to change by the person.
    void init_value() override;
    // Refuses a carry-back entry that would take the three amounts together above lineH.
    bool form_validate(FieldData* field) override;
    int printNum() override;
    void Form_Change(FieldData* field) override;
    // Calculation methods, in line order.
    void line6710_1_cal();
    void line6712_1_cal();
    void line6715_1_cal();
    void line6714_1_cal();
    void line6716_1_cal();
    void lineA_cal();
    void line6717_1_cal();
    void line6718_cal();
    void line6718_1_cal();
    void line6719_4_cal();
    void line6719_cal();
    void line6719_1_cal();
    void lineB_cal();
    void line_6_cal();
    void line6730_cal();
    void line6730_1_cal();
    void line_i_cal();
    void line_ii_cal();
    void line7_cal();
    void col2_cal();
    void col3_cal();
    void col5_cal();
    void lineC_cal();
    void lineD_1_cal();
    void lineD_2_cal();
    void lineD_3_cal();
    void lineD_4_cal();
    void lineD_5_cal();
    void lineD_cal();
    void lineE_cal();
    void col6_cal();
    void lineF_1_cal();
    void lineF_2_cal();
    void lineF_3_cal();
    void lineF_4_cal();
    void lineF_5_cal();
    void lineF_cal();
    void lineG_cal();
    void col7_cal();
    void lineH_1_cal();
    void lineH_2_cal();
    void lineH_cal();
    void lineI_cal();
    void lineJ_1_cal();
    void lineJ_2_cal();
    void lineJ_3_cal();
    void lineJ_4_cal();
    void lineJ_5_cal();
    void lineJ_6_cal();
    void lineJ_7_cal();
    void lineJ_cal();
    void lineK_1_cal();
    void lineK_3_cal();
    void lineK_cal();
    void col8_cal();
    void col9_cal();

private:
    // True when line95 of T691 is not 0; it moves the claim from col6 to col7.
    bool minimumTax();  // the minimum tax of form T691 applies
};
// Form type that adds the form data and declares which fields each computed field depends on.
class FormT2038_IND_s : public FormTypeOf<FormT2038_IND_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
