// BC(WS): British Columbia Worksheet.
#pragma once
#include "forms/provincial/ProvincialWorksheet.h"
namespace qm {
// Hands "BC" to the shared provincial worksheet, as its type below does, and declares nothing else
// itself.
class FormBC_WS_ : public FormProvincialWS {
public:
    FormBC_WS_() : FormProvincialWS("BC") {}
};
class FormBC_WS_s : public FormProvincialWSType<FormBC_WS_> {
public:
    FormBC_WS_s() : FormProvincialWSType("BC") {}
};
}  // namespace qm
