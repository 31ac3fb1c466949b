// BC(S11): British Columbia Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormBC_S11_ : public FormProvincialS11 {
public:
    FormBC_S11_() : FormProvincialS11("BC") {}
};
class FormBC_S11_s : public FormProvincialS11Type<FormBC_S11_> {
public:
    FormBC_S11_s() : FormProvincialS11Type("BC") {}
};
}  // namespace qm
