// NT(S11): Northwest Territories Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormNT_S11_ : public FormProvincialS11 {
public:
    FormNT_S11_() : FormProvincialS11("NT") {}
};
class FormNT_S11_s : public FormProvincialS11Type<FormNT_S11_> {
public:
    FormNT_S11_s() : FormProvincialS11Type("NT") {}
};
}  // namespace qm
