// T1-DD: direct deposit request.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares a form that copies the person's identification, checks the bank account entries and
// prints once one is filled; its type class sets up the form and links the copies to ID.
class FormT1_DD : public FormData {
    QM_FORM_METHODS(FormT1_DD)
public:
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    // Handles the option groups, and does nothing during a batch.
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods: the identification copied from ID.
    void first_name_cal();
    void last_name_cal();
    void SIN_cal();
    void address_cal();
    void PObox_cal();
    void city_cal();
    void prov_cal();
    void postal_code_cal();
};
class FormT1_DDs : public FormTypeOf<FormT1_DD> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
