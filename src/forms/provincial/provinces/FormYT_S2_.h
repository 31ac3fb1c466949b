// YT(S2): Yukon Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormYT_S2_ : public FormProvincialS2 {
public:
    FormYT_S2_() : FormProvincialS2("YT") {}
};
class FormYT_S2_s : public FormProvincialS2Type<FormYT_S2_> {
public:
    FormYT_S2_s() : FormProvincialS2Type("YT") {}
};
}  // namespace qm
