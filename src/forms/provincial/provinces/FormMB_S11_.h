// MB(S11): Manitoba Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormMB_S11_ : public FormProvincialS11 {
public:
    FormMB_S11_() : FormProvincialS11("MB") {}
};
class FormMB_S11_s : public FormProvincialS11Type<FormMB_S11_> {
public:
    FormMB_S11_s() : FormProvincialS11Type("MB") {}
};
}  // namespace qm
