// S3: Capital Gains or Losses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS3 : public FormData {
public:
    void add_fields() override;
};
class FormS3s : public FormTypeOf<FormS3> {
public:
    void init() override;
};
}  // namespace qm
