// T1175: Farming Capital Cost Allowance, a child form of a programme statement copy.
#pragma once
#include "forms/statements/StatementBlocks.h"
namespace qm {
class FormT1175 : public FormDataChild {
    QM_FORM_METHODS(FormT1175)
public:
    void add_fields() override;
    int printNum() override;
    void writeParent() override;

    // Calculation methods, in line order.
    void line_i_cal();
    void line_ii_cal();
    void areaB_subtotal_cal();
    void areaB_total_cal();
    void parent_home_expense_cal();
    void parent_areaB_line8_cal();
};
class FormT1175s : public ChildFormTypeOf<FormT1175> {
public:
    void init() override;
    void add_cal_srcs() override;
    void delete_formData(FormData* child) override;
};
}  // namespace qm
