// T1256-1: Manitoba Community Enterprise Investment Tax Credit.
#pragma once
#include "forms/provincial/kinds/CarryBackCredit.h"
namespace qm {
class FormT1256_1 : public CarryBackCredit {
public:
    FormT1256_1() : CarryBackCredit(terms) {}
    static const CarryBackTerms terms;
};
class FormT1256_1s : public CarryBackCreditType<FormT1256_1> {};
}  // namespace qm
