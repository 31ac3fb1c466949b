// RC62: Universal Child Care Benefit Statement.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormRC62 : public FormData {
    QM_FORM_METHODS(FormRC62)
public:
    void add_fields() override;
    int printNum() override { return -1; }
    // Reacts to a nonzero box10 in the spouse's return; it can show a message but changes no field
    // and refuses no entry.
    void Form_Change(FieldData* field) override;
    void SIN_cal();
};
class FormRC62s : public FormTypeOf<FormRC62> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
