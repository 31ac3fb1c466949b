// YT(S11): Yukon Tuition and Education Amounts.
#pragma once
#include "forms/provincial/kinds/TuitionSchedule.h"
namespace qm {
class FormYT_S11_ : public FormProvincialS11 {
public:
    FormYT_S11_() : FormProvincialS11("YT") {}
};
class FormYT_S11_s : public FormProvincialS11Type<FormYT_S11_> {
public:
    FormYT_S11_s() : FormProvincialS11Type("YT") {}
};
}  // namespace qm
