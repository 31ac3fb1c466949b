// The line the three territorial tax forms share after the basic tax (the
// common basic-tax lines of the template): the territorial foreign tax credit.
// Each territory numbers it its own way and ends its form its own way.
#pragma once

#include "forms/provincial/kinds/TaxForm428.h"

namespace qm {

// The territory's numbers of the shared lines.
struct TerritorialLines {
    const char* foreignCredit;  // the largest amount of each T2036 column, summed
};

class TerritorialForm428 : public Form428 {
public:
    TerritorialForm428(const char* code, const TerritorialLines& lines) : Form428(code), lines_(lines) {}

    // The shared lines' fields, on the copy's current page, and their links and methods.
    void declareSharedLines();
    static void declareSharedLinks(FormBase& type, const TerritorialLines& lines);
    static void addSharedMethods(MethodTable& t, const TerritorialLines& lines);

    void foreignCredit_cal();

protected:
    const TerritorialLines& lines_;
};

}  // namespace qm
