// NT(WS): Northwest Territories Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Adds one cost of living chart to the shared provincial worksheet: its results are public fields,
// its other fields internal ones, and FormNT_WS_s links them.
class FormNT_WS_ : public FormProvincialWS {
    QM_FORM_METHODS(FormNT_WS_)
public:
    FormNT_WS_() : FormProvincialWS("NT") {}

protected:
    void add_own_public_fields() override;
    void add_own_internal_fields() override;
};
class FormNT_WS_s : public FormProvincialWSType<FormNT_WS_> {
public:
    FormNT_WS_s() : FormProvincialWSType("NT") {}
    void add_own_srcs() override;
};
}  // namespace qm
