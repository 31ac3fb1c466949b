// ON(S2): Ontario Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormON_S2_ : public FormProvincialS2 {
public:
    FormON_S2_() : FormProvincialS2("ON") {}
};
class FormON_S2_s : public FormProvincialS2Type<FormON_S2_> {
public:
    FormON_S2_s() : FormProvincialS2Type("ON") {}
};
}  // namespace qm
