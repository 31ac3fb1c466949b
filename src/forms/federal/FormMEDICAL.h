// MEDICAL: Medical Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormMEDICAL : public FormData {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormMEDICALs : public FormTypeOf<FormMEDICAL> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
