// SK(WS): Saskatchewan Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
class FormSK_WS_ : public FormProvincialWS {
public:
    FormSK_WS_() : FormProvincialWS("SK") {}
};
// The one worksheet built whole, with its links, at start-up: it has no set-up step.
class FormSK_WS_s : public FormProvincialWSType<FormSK_WS_> {
public:
    FormSK_WS_s() : FormProvincialWSType("SK") {}
    void init() override {
        FormBase::init();
        add_formData();
    }
};
}  // namespace qm
