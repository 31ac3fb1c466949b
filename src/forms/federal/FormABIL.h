// ABIL: Allowable Business Investment Loss.
#pragma once
#include "model/FormBase.h"
namespace qm {
// The six methods line1_cal to line6_cal differ only in the number they pass on, because the table
// of deductions in the .cpp holds each line's entry field and period.
class FormABIL : public FormData {
    QM_FORM_METHODS(FormABIL)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void lineA_cal();
    void lineB_cal();
    void lineC_cal();
    void lineD_1_cal();
    void lineD_cal();
    void line1_cal() { deductionMadeFull(1); }
    void line2_cal() { deductionMadeFull(2); }
    void line3_cal() { deductionMadeFull(3); }
    void line4_cal() { deductionMadeFull(4); }
    void line5_cal() { deductionMadeFull(5); }
    void line6_cal() { deductionMadeFull(6); }
    void line7_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();
    void line15_cal();

private:
    // Takes 1 to 6 and reads row line - 1, so 4 picks the row of line4_1; the number isn't
    // checked.
    void deductionMadeFull(int line);
};
class FormABILs : public FormTypeOf<FormABIL> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
