// PE(S11): Prince Edward Island Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormPE_S11_ : public FormProvincialS11 {
public:
    FormPE_S11_() : FormProvincialS11("PE") {}
};
class FormPE_S11_s : public FormProvincialS11Type<FormPE_S11_> {
public:
    FormPE_S11_s() : FormProvincialS11Type("PE") {}
};
}  // namespace qm
