// T2125: Statement of Business or Professional Activities.
#pragma once
#include "forms/statements/StatementBlocks.h"
namespace qm {
class FormT2125 : public FormStatement {
    QM_FORM_METHODS(FormT2125)
public:
    void add_fields() override;
    void add_internal_fields() override;
    void add_netfile_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    // Stays silent in batch, for a zero amount, and when another amount of the same part is
    // already non-zero, so filling in a part does not repeat the message.
    void untickedPartNotice(FieldData* field);
    int printNum() override;

    // Calculation methods, in line order.
    void line_B_3_cal();
    void line_B_cal();
    void line_C_cal();
    void line_E_3_cal();
    void line_E_cal();
    void subtotal_cal();
    void line_F_cal();
    void line8000_cal();
    void line_H_1_cal();
    void line_H_cal();
    void line8299_cal();
    void line_I_cal();
    void income_subtotal_cal();
    void line8518_cal();
    void line_J_cal();
    void line8519_cal();
    // Gross income of 900 with cost of goods sold of 380 gives 520 under part1 but 900 under
    // part2; part1 is tested first.
    void line_K_cal();
    void line9281_cal();
    void line9368_cal();
    void line_L_cal();
    void line9369_cal();
    void line_O_1_cal();
    void line_O_cal();
    void line137_cal();
    void line164_cal();
    void only_income_cal();
    void earnedIncome_cal();
    void netfile_cal();
    void netfile137_cal();

    // Map value methods of the cost of goods sold, and the type of business.
    std::string costOfGoods(const char* field);
    std::string type_of_business_code();
};
class FormT2125s : public FormTypeOf<FormT2125> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
