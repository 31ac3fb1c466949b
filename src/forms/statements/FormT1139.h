// T1139: Reconciliation of Business Income for Tax Purposes, a child form of a statement copy.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1139 : public FormDataChild {
    QM_FORM_METHODS(FormT1139)
public:
    void add_fields() override;
    void Form_Change(FieldData* field) override;
    int printNum() override;
    void writeParent() override;

    // Calculation methods, in line order.
    void SIN_cal();
    void business1_lineB_cal();
    void business1_lineC_cal();
    void business1_lineE_cal();
    void business1_lineF_cal();
    void cal_lineA_cal();
    void cal_line_ii_cal();
    void cal_lineB_cal();
    void cal_lineC_cal();
    void cal_lineD_cal();
    void cal_result_cal();
    void business1_lineG_cal();
    void business1_lineH_cal();
    void business1_lineJ_cal();
    void parent_lineE_cal();
    void parent_lineJ_cal();
};
class FormT1139s : public ChildFormTypeOf<FormT1139> {
public:
    void init() override;
    void add_cal_srcs() override;
    void delete_formData(FormData* child) override;
};
}  // namespace qm
