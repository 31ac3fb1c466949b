// T776: Statement of Real Estate Rentals.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT776 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT776s : public FormTypeOf<FormT776> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
