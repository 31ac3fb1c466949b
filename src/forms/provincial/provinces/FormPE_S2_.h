// PE(S2): Prince Edward Island Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
// Prince Edward Island's own switch: a spouse not resident in the province
// transfers the whole pension amount and higher age and disability amounts.
class FormPE_S2_ : public FormProvincialS2 {
    QM_FORM_METHODS(FormPE_S2_)
public:
    FormPE_S2_() : FormProvincialS2("PE") {}
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    // Line 5905: the pension amount, capped only for a spouse resident in the province.
    void line5905_cal();

private:
    bool notResident() { return !field("spouse_not_PE")->value.empty(); }
};
class FormPE_S2_s : public FormProvincialS2Type<FormPE_S2_> {
public:
    FormPE_S2_s() : FormProvincialS2Type("PE") {}
    void add_internal_srcs() override;
};
}  // namespace qm
