// YT432: Yukon First Nations Tax.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT432 : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormYT432s : public FormTypeOf<FormYT432> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
