// NB(WS): New Brunswick Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Adds nothing to the shared worksheet but the province code NB, which form and type both pass.
class FormNB_WS_ : public FormProvincialWS {
public:
    FormNB_WS_() : FormProvincialWS("NB") {}
};
class FormNB_WS_s : public FormProvincialWSType<FormNB_WS_> {
public:
    FormNB_WS_s() : FormProvincialWSType("NB") {}
};
}  // namespace qm
