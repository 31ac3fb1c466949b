// MB428: Manitoba Tax.
#pragma once
#include "forms/provincial/TaxForm428.h"
namespace qm {
// The copy and its type below each pass "MB" to their shared 428 base, so the two codes go
// together.
class FormMB428 : public Form428 {
public:
    FormMB428() : Form428("MB") {}
    void add_fields() override;
    int printNum() override { return 0; }
};
class FormMB428s : public Form428Type<FormMB428> {
public:
    FormMB428s() : Form428Type("MB") {}
};
}  // namespace qm
