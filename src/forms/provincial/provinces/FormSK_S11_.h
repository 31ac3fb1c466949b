// SK(S11): Saskatchewan Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormSK_S11_ : public FormProvincialS11 {
public:
    FormSK_S11_() : FormProvincialS11("SK") {}
};
class FormSK_S11_s : public FormProvincialS11Type<FormSK_S11_> {
public:
    FormSK_S11_s() : FormProvincialS11Type("SK") {}
};
}  // namespace qm
