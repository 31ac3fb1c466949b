// T5003: Statement of Tax Shelter Information.
#pragma once
#include "model/FormBase.h"
namespace qm {
// The eight line methods apply one rule with different numbers, so at most one of their fields is
// non-zero. box2_cal is separate and stores the investor's number.
class FormT5003 : public FormData {
    QM_FORM_METHODS(FormT5003)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    void line126_cal();
    void line135_cal();
    void line141_cal();
    void line143_cal();
    void line217_cal();
    void line221_cal();
    void line224_cal();
    void line232_cal();
    void box2_cal();
};
class FormT5003s : public FormTypeOf<FormT5003> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
