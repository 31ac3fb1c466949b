// T936: Cumulative Net Investment Loss.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT936 : public FormData {
public:
    void add_fields() override;
};
class FormT936s : public FormTypeOf<FormT936> {
public:
    void init() override;
};
}  // namespace qm
