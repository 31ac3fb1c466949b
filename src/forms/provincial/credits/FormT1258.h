// T1258: New Brunswick Small Business Investor Tax Credit.
#pragma once
#include "forms/provincial/kinds/CarryBackCredit.h"
namespace qm {
class FormT1258 : public CarryBackCredit {
public:
    FormT1258() : CarryBackCredit(terms) {}
    static const CarryBackTerms terms;
};
class FormT1258s : public CarryBackCreditType<FormT1258> {};
}  // namespace qm
