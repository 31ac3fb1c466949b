// T1285: Nova Scotia Equity Tax Credit.
#pragma once
#include "forms/provincial/kinds/CarryBackCredit.h"
namespace qm {
class FormT1285 : public CarryBackCredit {
public:
    FormT1285() : CarryBackCredit(terms) {}
    static const CarryBackTerms terms;
};
class FormT1285s : public CarryBackCreditType<FormT1285> {};
}  // namespace qm
