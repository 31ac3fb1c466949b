// YT479: Yukon Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormYT479 : public FormData {
public:
    void add_fields() override;
};
class FormYT479s : public FormTypeOf<FormYT479> {
public:
    void init() override;
};
}  // namespace qm
