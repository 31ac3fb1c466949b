// T1273: Harmonized AgriStability and AgriInvest Statement A.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1273 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1273s : public FormTypeOf<FormT1273> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
