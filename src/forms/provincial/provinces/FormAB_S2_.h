// AB(S2): Alberta Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormAB_S2_ : public FormProvincialS2 {
public:
    FormAB_S2_() : FormProvincialS2("AB") {}
};
class FormAB_S2_s : public FormProvincialS2Type<FormAB_S2_> {
public:
    FormAB_S2_s() : FormProvincialS2Type("AB") {}
};
}  // namespace qm
