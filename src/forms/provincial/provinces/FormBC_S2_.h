// BC(S2): British Columbia Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormBC_S2_ : public FormProvincialS2 {
public:
    FormBC_S2_() : FormProvincialS2("BC") {}
};
class FormBC_S2_s : public FormProvincialS2Type<FormBC_S2_> {
public:
    FormBC_S2_s() : FormProvincialS2Type("BC") {}
};
}  // namespace qm
