// BC428: British Columbia Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
// The copy and its type below each pass "BC" to their shared 428 base, so the two codes go
// together.
class FormBC428 : public Form428 {
public:
    FormBC428() : Form428("BC") {}
    void add_fields() override;
    int printNum() override { return 0; }
};
class FormBC428s : public Form428Type<FormBC428> {
public:
    FormBC428s() : Form428Type("BC") {}
};
}  // namespace qm
