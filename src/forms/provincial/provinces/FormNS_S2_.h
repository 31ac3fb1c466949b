// NS(S2): Nova Scotia Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormNS_S2_ : public FormProvincialS2 {
public:
    FormNS_S2_() : FormProvincialS2("NS") {}
};
class FormNS_S2_s : public FormProvincialS2Type<FormNS_S2_> {
public:
    FormNS_S2_s() : FormProvincialS2Type("NS") {}
};
}  // namespace qm
