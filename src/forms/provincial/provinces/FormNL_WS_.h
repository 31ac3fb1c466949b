// NL(WS): Newfoundland and Labrador Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
class FormNL_WS_ : public FormProvincialWS {
public:
    FormNL_WS_() : FormProvincialWS("NL") {}
};
class FormNL_WS_s : public FormProvincialWSType<FormNL_WS_> {
public:
    FormNL_WS_s() : FormProvincialWSType("NL") {}
};
}  // namespace qm
