// T2202A: Tuition, Education, and Textbook Amounts Certificate.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT2202A : public FormData {
    QM_FORM_METHODS(FormT2202A)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void tuitionTotal_cal();
    void partTimeTotal_cal();
    void fullTimeTotal_cal();
};
class FormT2202As : public FormTypeOf<FormT2202A> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
