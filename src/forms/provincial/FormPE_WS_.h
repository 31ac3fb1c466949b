// PE(WS): Prince Edward Island Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormPE_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormPE_WS_s : public FormTypeOf<FormPE_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
