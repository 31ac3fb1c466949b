// T1284: Saskatchewan Employee's Tools Tax Credit.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Holds two entered amounts and the yes or no answers, with no calculation methods; form_validate
// refuses a maintenance claim that conflicts with them, and Form_Change clears one already
// entered.
class FormT1284 : public FormData {
    QM_FORM_METHODS(FormT1284)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    void Form_Change(FieldData* field) override;
};
class FormT1284s : public FormTypeOf<FormT1284> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
