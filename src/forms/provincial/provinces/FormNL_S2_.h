// NL(S2): Newfoundland and Labrador Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormNL_S2_ : public FormProvincialS2 {
public:
    FormNL_S2_() : FormProvincialS2("NL") {}
};
class FormNL_S2_s : public FormProvincialS2Type<FormNL_S2_> {
public:
    FormNL_S2_s() : FormProvincialS2Type("NL") {}
};
}  // namespace qm
