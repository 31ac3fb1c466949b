// T1221: Ontario Focused Flow-Through Share Resource Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1221 : public FormData {
    QM_FORM_METHODS(FormT1221)
public:
    void add_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void trigger_cal();
    void line11_cal();
    // Writes the next row from a slip with a box 145 amount: the slip's own
    // identification number (its field idField) and the amount.
    void setValues(const FormData& slip, const char* idField, int& filled);
};
class FormT1221s : public FormTypeOf<FormT1221> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
