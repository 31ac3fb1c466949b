// YT(WS): Yukon Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Declares no calculation methods, so the form has no method table of its own to keep in step.
class FormYT_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormYT_WS_s : public FormTypeOf<FormYT_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
