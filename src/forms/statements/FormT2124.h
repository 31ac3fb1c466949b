// T2124: Statement of Business Activities.
#pragma once
#include "forms/statements/StatementBlocks.h"
namespace qm {
// Works a business from sales down to net income: the calculations read fields and set their own,
// and the links in FormT2124s name the inputs they depend on. A new input therefore needs both a
// read here and a link there.
class FormT2124 : public FormStatement {
    QM_FORM_METHODS(FormT2124)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void add_netfile_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods, in line order.
    void line_b_3_cal();
    void line_b_cal();
    void line8000_cal();
    void line8299_cal();
    void income_subtotal_cal();
    void line8518_cal();
    void line_d_cal();
    void line8519_cal();
    void line9281_cal();
    void expense_subtotal_cal();
    void line9368_cal();
    void line_f_cal();
    void line9369_cal();
    void line_g_cal();
    void only_income_cal();
    void earnedIncome_cal();
    void netfile_cal();
};
class FormT2124s : public FormTypeOf<FormT2124> {
public:
    void init() override;
    void add_cal_srcs() override;
    // add_cal_srcs calls this only when internalField is false.
    void add_internal_srcs() override;
};
}  // namespace qm
