// SK(S2): Saskatchewan Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormSK_S2_ : public FormProvincialS2 {
public:
    FormSK_S2_() : FormProvincialS2("SK") {}
    bool form_validate(FieldData* field) override;
};
class FormSK_S2_s : public FormProvincialS2Type<FormSK_S2_> {
public:
    FormSK_S2_s() : FormProvincialS2Type("SK") {}
};
}  // namespace qm
