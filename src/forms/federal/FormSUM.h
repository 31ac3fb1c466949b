// SUM: Summary.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormSUM : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormSUMs : public FormTypeOf<FormSUM> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
