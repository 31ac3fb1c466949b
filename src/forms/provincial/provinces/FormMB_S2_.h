// MB(S2): Manitoba Amounts Transferred From Your Spouse.
#pragma once
#include "forms/provincial/kinds/SpouseSchedule.h"
namespace qm {
class FormMB_S2_ : public FormProvincialS2 {
public:
    FormMB_S2_() : FormProvincialS2("MB") {}
};
class FormMB_S2_s : public FormProvincialS2Type<FormMB_S2_> {
public:
    FormMB_S2_s() : FormProvincialS2Type("MB") {}
};
}  // namespace qm
