// NU(WS): Nunavut Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Gives the shared provincial worksheet its "NU" form and type, and adds two money fields on page
// 3.
class FormNU_WS_ : public FormProvincialWS {
public:
    FormNU_WS_() : FormProvincialWS("NU") {}

protected:
    void add_own_public_fields() override;
};
class FormNU_WS_s : public FormProvincialWSType<FormNU_WS_> {
public:
    FormNU_WS_s() : FormProvincialWSType("NU") {}
};
}  // namespace qm
