// AB(S11): Alberta Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormAB_S11_ : public FormProvincialS11 {
public:
    FormAB_S11_() : FormProvincialS11("AB") {}
};
class FormAB_S11_s : public FormProvincialS11Type<FormAB_S11_> {
public:
    FormAB_S11_s() : FormProvincialS11Type("AB") {}
};
}  // namespace qm
