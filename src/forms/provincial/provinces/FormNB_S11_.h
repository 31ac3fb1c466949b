// NB(S11): New Brunswick Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormNB_S11_ : public FormProvincialS11 {
public:
    FormNB_S11_() : FormProvincialS11("NB") {}
};
class FormNB_S11_s : public FormProvincialS11Type<FormNB_S11_> {
public:
    FormNB_S11_s() : FormProvincialS11Type("NB") {}
};
}  // namespace qm
