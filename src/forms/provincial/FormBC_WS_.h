// BC(WS): British Columbia Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormBC_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormBC_WS_s : public FormTypeOf<FormBC_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
