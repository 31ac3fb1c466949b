// DONATION: Donations and Gifts Details.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormDONATION : public FormData {
public:
    void add_fields() override;
};
class FormDONATIONs : public FormTypeOf<FormDONATION> {
public:
    void init() override;
};
}  // namespace qm
