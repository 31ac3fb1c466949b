// NU(S2): Nunavut Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormNU_S2_ : public FormProvincialS2 {
public:
    FormNU_S2_() : FormProvincialS2("NU") {}
    bool form_validate(FieldData* field) override;
};
class FormNU_S2_s : public FormProvincialS2Type<FormNU_S2_> {
public:
    FormNU_S2_s() : FormProvincialS2Type("NU") {}
};
}  // namespace qm
