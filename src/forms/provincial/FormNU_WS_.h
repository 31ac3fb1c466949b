// NU(WS): Nunavut Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the worksheet, with separate hooks for ordinary and internal fields.
class FormNU_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Names FormNU_WS_ as its data type.
class FormNU_WS_s : public FormTypeOf<FormNU_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
