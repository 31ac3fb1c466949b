// MB(WS): Manitoba Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// A copy of the worksheet, built directly on FormData, with no fields or calculation methods of
// its own.
class FormMB_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormMB_WS_s : public FormTypeOf<FormMB_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
