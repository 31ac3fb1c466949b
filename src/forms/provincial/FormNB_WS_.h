// NB(WS): New Brunswick Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Holds the field declarations of the worksheet, ordinary and internal, as overrides of FormData.
class FormNB_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Binds the form to its data class through the template argument.
class FormNB_WS_s : public FormTypeOf<FormNB_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
