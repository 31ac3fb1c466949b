// T5007: Statement of Benefits.
#pragma once
#include "model/FormBase.h"
namespace qm {
// box12_cal is the sole calculation; form_validate checks entries in box 14, and the -1 from
// printNum is constant, whatever the slip holds.
class FormT5007 : public FormData {
    QM_FORM_METHODS(FormT5007)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override { return -1; }
    void box12_cal();
};
class FormT5007s : public FormTypeOf<FormT5007> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
