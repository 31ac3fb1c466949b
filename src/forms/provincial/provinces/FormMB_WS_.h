// MB(WS): Manitoba Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Adds nothing but the province code; a change to the worksheet's behaviour belongs in
// FormProvincialWS and affects its other users.
class FormMB_WS_ : public FormProvincialWS {
public:
    FormMB_WS_() : FormProvincialWS("MB") {}
};
class FormMB_WS_s : public FormProvincialWSType<FormMB_WS_> {
public:
    FormMB_WS_s() : FormProvincialWSType("MB") {}
};
}  // namespace qm
