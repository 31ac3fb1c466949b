// RL-1: Quebec Employment and Other Income.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRL_1 : public FormData {
    QM_FORM_METHODS(FormRL_1)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    // Boxes of 40,000 (A) and 6,000 (E) give 6,000.
    void line5349_cal();
    // With the same boxes this gives 40,000, and 0 once box E is 0.
    void line5350_cal();
    void SIN_cal();
};
class FormRL_1s : public FormTypeOf<FormRL_1> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
