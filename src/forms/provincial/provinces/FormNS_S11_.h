// NS(S11): Nova Scotia Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormNS_S11_ : public FormProvincialS11 {
public:
    FormNS_S11_() : FormProvincialS11("NS") {}
};
class FormNS_S11_s : public FormProvincialS11Type<FormNS_S11_> {
public:
    FormNS_S11_s() : FormProvincialS11Type("NS") {}
};
}  // namespace qm
