// NL(WS): Newfoundland and Labrador Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNL_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormNL_WS_s : public FormTypeOf<FormNL_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
