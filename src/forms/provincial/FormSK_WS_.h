// SK(WS): Saskatchewan Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormSK_WS_ : public FormData {
public:
    void add_fields() override;
};
class FormSK_WS_s : public FormTypeOf<FormSK_WS_> {
public:
    void init() override;
};
}  // namespace qm
