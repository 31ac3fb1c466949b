// T2042: Statement of Farming Activities.
#pragma once
#include "forms/statements/StatementBlocks.h"
namespace qm {
class FormT2042 : public FormStatement {
    QM_FORM_METHODS(FormT2042)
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
    void line9659_cal();
    void line_a_cal();
    void line9790_cal();
    void line9790_1_cal();
    void line9819_cal();
    void expenses_subtotal_cal();
    // Can come out negative, as nothing floors it: 5,000 of part XI, less 400 on home expenses,
    // plus 250 of part XVII gives 4,850.
    void line9936_cal();
    void line9898_cal();
    void line_b_cal();
    void line9899_cal();
    void line_c_cal();
    void areaE_partXI_total_CCA_cal();
    void areaE_partXVII_total_CCA_cal();
    void line141_cal();
    // Needs farm_loss_type to start with P: a net of -8,000 then gives 8,000, while a profit or
    // another type gives 0.
    void line5495_cal();
    void only_income_cal();
    void earnedIncome_cal();
    void netfile_cal();

    // Map value methods of gross income and net income before adjustments.
    std::string line9659();
    std::string line9899();
    // Rule accessors of its own.
    std::string business_name();
    std::string business_address_long();
    std::string business_address();
    std::string street_address();
    bool IsAcresFarmed();
    bool IsAcresOwned();
};
class FormT2042s : public FormTypeOf<FormT2042> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
