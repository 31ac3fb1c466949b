// T1032: Pension Income Splitting.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Works out how much pension income moves from a pensioner to a transferee, line by line, each
// calculation reading other fields and setting its own result. FormT1032s links every calculated
// line to the fields it reads. Line E is held to line D twice: on entry by form_validate, and
// again when line D is recalculated.
class FormT1032 : public FormData {
    QM_FORM_METHODS(FormT1032)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void last_name_cal();
    void first_name_cal();
    void SIN_cal();
    void spouse_last_name_cal();
    void spouse_first_name_cal();
    void spouse_SIN_cal();
    void line6802_cal();
    void line6802_1_cal();
    void lineB_cal();
    void lineB_1_cal();
    void lineC_cal();
    void lineC_2_cal();
    void lineD_cal();
    void lineD_1_cal();
    void split_rate_cal();
    void lineF_cal();
    void lineG_cal();
    void lineH_cal();
    void lineJ_cal();
    void lineK_eligible_cal();
    void lineK_eligible_internal_cal();
    void lineK_cal();
    void lineK_internal_cal();
    void lineL_cal();
    void line5344_cal();
    void line6804_cal();
    void line6804_1_cal();
    void lineE_1_cal();
    void lineA_1_cal();
    void line6805_cal();

private:
    bool transferUnder65(bool withIncomeTest);
    // Takes the name of the flag field, so both versions of line K share one rule.
    double transferredAmount(const char* flag);
};
class FormT1032s : public FormTypeOf<FormT1032> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
