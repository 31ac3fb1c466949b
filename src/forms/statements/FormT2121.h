// T2121: Statement of Fishing Activities.
#pragma once
#include "forms/statements/StatementBlocks.h"
namespace qm {
// Holds one fishing statement: FormT2121 declares its calculations and rule accessors, and
// FormT2121s supplies its set-up and source links. The calculations take no arguments and return
// nothing, so amounts pass between them through the form's state rather than through calls. The
// accessors hand back text, except for one yes-or-no test.
class FormT2121 : public FormStatement {
    QM_FORM_METHODS(FormT2121)
public:
    const StatementNames& names() const override;
    void add_fields() override;
    void add_internal_fields() override;
    void add_netfile_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods, in line order.
    void income1_1_cal();
    void line8299_cal();
    void line9281_cal();
    void expense_subtotal1_cal();
    void line8963_cal();
    void line8963_1_cal();
    void expense_subtotal2_cal();
    void line9936_cal();
    void line9368_cal();
    void line_b_cal();
    void line9369_cal();
    void areaA_total_CCA_cal();
    void line143_cal();
    void only_income_cal();
    void earnedIncome_cal();
    void netfile_cal();

    // Rule accessors of its own.
    std::string business_name();
    std::string business_address_long();
    std::string business_address();
    std::string street_address();
    bool IsBusinessAddress();
};
// Sources are added in two separate steps, which lets the links of internal fields be handled
// apart from the rest.
class FormT2121s : public FormTypeOf<FormT2121> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
