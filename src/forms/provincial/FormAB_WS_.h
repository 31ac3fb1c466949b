// AB(WS): Alberta Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// A copy of the worksheet; it overrides both field steps, and neither declares a field of its own.
class FormAB_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormAB_WS_s : public FormTypeOf<FormAB_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
