// T1256: Manitoba Community Enterprise Development Tax Credit.
#pragma once
#include "forms/provincial/kinds/CarryBackCredit.h"
namespace qm {
class FormT1256 : public CarryBackCredit {
public:
    FormT1256() : CarryBackCredit(terms) {}
    static const CarryBackTerms terms;
};
class FormT1256s : public CarryBackCreditType<FormT1256> {};
}  // namespace qm
