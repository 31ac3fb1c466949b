// T1297: Newfoundland and Labrador Resort Property Investment Tax Credit.
#pragma once
#include "forms/provincial/kinds/CarryBackCredit.h"
namespace qm {
class FormT1297 : public CarryBackCredit {
public:
    FormT1297() : CarryBackCredit(terms) {}
    static const CarryBackTerms terms;
};
class FormT1297s : public CarryBackCreditType<FormT1297> {};
}  // namespace qm
