// ON(WS): Ontario Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Adds nothing of its own: the shared provincial worksheet does the work, and the code ON selects
// Ontario.
class FormON_WS_ : public FormProvincialWS {
public:
    FormON_WS_() : FormProvincialWS("ON") {}
};
class FormON_WS_s : public FormProvincialWSType<FormON_WS_> {
public:
    FormON_WS_s() : FormProvincialWSType("ON") {}
};
}  // namespace qm
