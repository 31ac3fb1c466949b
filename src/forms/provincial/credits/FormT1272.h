// T1272: Newfoundland and Labrador Direct Equity Tax Credit.
#pragma once
#include "forms/provincial/kinds/CarryBackCredit.h"
namespace qm {
class FormT1272 : public CarryBackCredit {
public:
    FormT1272() : CarryBackCredit(terms) {}
    static const CarryBackTerms terms;
};
class FormT1272s : public CarryBackCreditType<FormT1272> {};
}  // namespace qm
