// ON(S11): Ontario Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormON_S11_ : public FormProvincialS11 {
public:
    FormON_S11_() : FormProvincialS11("ON") {}
};
class FormON_S11_s : public FormProvincialS11Type<FormON_S11_> {
public:
    FormON_S11_s() : FormProvincialS11Type("ON") {}
};
}  // namespace qm
