// NT(S2): Northwest Territories Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormNT_S2_ : public FormProvincialS2 {
public:
    FormNT_S2_() : FormProvincialS2("NT") {}
};
class FormNT_S2_s : public FormProvincialS2Type<FormNT_S2_> {
public:
    FormNT_S2_s() : FormProvincialS2Type("NT") {}
};
}  // namespace qm
