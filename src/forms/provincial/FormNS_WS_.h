// NS(WS): Nova Scotia Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the worksheet; its two overrides split ordinary fields from internal ones.
class FormNS_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Pairs with FormNS_WS_ through FormTypeOf.
class FormNS_WS_s : public FormTypeOf<FormNS_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
