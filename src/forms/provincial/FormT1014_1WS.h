// T1014WS: British Columbia Training Tax Credit Worksheet.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1014_1WS : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1014_1WSs : public FormTypeOf<FormT1014_1WS> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
