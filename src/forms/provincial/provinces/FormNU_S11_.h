// NU(S11): Nunavut Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormNU_S11_ : public FormProvincialS11 {
public:
    FormNU_S11_() : FormProvincialS11("NU") {}
};
class FormNU_S11_s : public FormProvincialS11Type<FormNU_S11_> {
public:
    FormNU_S11_s() : FormProvincialS11Type("NU") {}
};
}  // namespace qm
