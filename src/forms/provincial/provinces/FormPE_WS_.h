// PE(WS): Prince Edward Island Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
class FormPE_WS_ : public FormProvincialWS {
public:
    FormPE_WS_() : FormProvincialWS("PE") {}
};
class FormPE_WS_s : public FormProvincialWSType<FormPE_WS_> {
public:
    FormPE_WS_s() : FormProvincialWSType("PE") {}
};
}  // namespace qm
