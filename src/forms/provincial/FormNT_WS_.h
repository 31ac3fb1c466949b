// NT(WS): Northwest Territories Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Data class of the worksheet, reached from the form class below as its template argument.
class FormNT_WS_ : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
// Sets itself up in init().
class FormNT_WS_s : public FormTypeOf<FormNT_WS_> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
