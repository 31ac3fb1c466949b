// PE(S2): Prince Edward Island Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/SpouseSchedule.h"
namespace qm {
class FormPE_S2_ : public FormProvincialS2 {
public:
    FormPE_S2_() : FormProvincialS2("PE") {}
};
class FormPE_S2_s : public FormProvincialS2Type<FormPE_S2_> {
public:
    FormPE_S2_s() : FormProvincialS2Type("PE") {}
};
}  // namespace qm
