// GST370: Employee GST/HST Rebate.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormGST370 : public FormData {
public:
    void add_fields() override;
};
class FormGST370s : public FormTypeOf<FormGST370> {
public:
    void init() override;
};
}  // namespace qm
