// T1274: Harmonized AgriStability and AgriInvest Statement B.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT1274 : public FormDataSFD {
public:
    void add_fields() override;
    void add_internal_fields() override;
};
class FormT1274s : public FormTypeOf<FormT1274> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
