// NS(WS): Nova Scotia Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Adds nothing to the shared worksheet but the province code NS, given alike in form and type.
class FormNS_WS_ : public FormProvincialWS {
public:
    FormNS_WS_() : FormProvincialWS("NS") {}
};
class FormNS_WS_s : public FormProvincialWSType<FormNS_WS_> {
public:
    FormNS_WS_s() : FormProvincialWSType("NS") {}
};
}  // namespace qm
