// NL(S11): Newfoundland and Labrador Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormNL_S11_ : public FormProvincialS11 {
public:
    FormNL_S11_() : FormProvincialS11("NL") {}
};
class FormNL_S11_s : public FormProvincialS11Type<FormNL_S11_> {
public:
    FormNL_S11_s() : FormProvincialS11Type("NL") {}
};
}  // namespace qm
