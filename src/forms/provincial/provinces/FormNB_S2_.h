// NB(S2): New Brunswick Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormNB_S2_ : public FormProvincialS2 {
public:
    FormNB_S2_() : FormProvincialS2("NB") {}
};
class FormNB_S2_s : public FormProvincialS2Type<FormNB_S2_> {
public:
    FormNB_S2_s() : FormProvincialS2Type("NB") {}
};
}  // namespace qm
