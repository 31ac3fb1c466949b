// The lines the three territorial tax forms share after the credits taken off
// the tax: the credits added up, the tax less them, the territory's share of the
// federal additional tax for minimum tax purposes and the territorial foreign tax
// credit. Each territory numbers them its own way and ends its form its own way.
#pragma once

#include "forms/provincial/TaxForm428.h"

namespace qm {

// The territory's numbers of the shared lines.
struct TerritorialLines {
    const char* creditsAdded;   // lines 6150 to 6154 added up ("_1" the working line)
    const char* taxLessCredits; // the tax less those credits, not below 0
    const char* minimumTax;     // the share of T691 line 117 ("_1" the federal amount)
    const char* withMinimumTax; // the two lines above added
    const char* foreignCredit;  // the largest amount of each T2036 column, summed
    double minimumTaxShare;
};

class TerritorialForm428 : public Form428 {
public:
    TerritorialForm428(const char* code, const TerritorialLines& lines) : Form428(code), lines_(lines) {}

    // The shared lines' fields, on the copy's current page, and their links and methods.
    void declareSharedLines();
    static void declareSharedLinks(FormBase& type, const TerritorialLines& lines);
    static void addSharedMethods(MethodTable& t, const TerritorialLines& lines);

    // Calculation methods, in line order.
    void creditsAddedAmount_cal();
    void creditsAdded_cal();
    void taxLessCredits_cal();
    void minimumTaxAmount_cal();
    void minimumTax_cal();
    void withMinimumTax_cal();
    void foreignCredit_cal();

protected:
    const TerritorialLines& lines_;
};

}  // namespace qm
