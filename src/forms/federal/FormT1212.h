// T1212: Statement of Deferred Security Options Benefits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1212 : public FormData {
    QM_FORM_METHODS(FormT1212)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line6520_cal();
    void line3_cal();
    void line6522_cal();
};
class FormT1212s : public FormTypeOf<FormT1212> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
