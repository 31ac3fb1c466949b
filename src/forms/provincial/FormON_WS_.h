// ON(WS): Ontario Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the worksheet; both of its members override hooks of the base.
class FormON_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Uses FormON_WS_ as the template's data type.
class FormON_WS_s : public FormTypeOf<FormON_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
