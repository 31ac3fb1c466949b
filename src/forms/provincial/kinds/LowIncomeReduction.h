// The low-income tax reduction that Prince Edward Island and Nova Scotia number
// alike: line 60 the tax before it; the basic amount claimed (one claim per
// couple), an amount for a spouse and one for an eligible dependant, each only
// with the basic claim, and an amount for each dependant; line 65 their total,
// less 5 % (line 69) of the family net income above 15,000 (line 67), gives the
// reduction on line 71 and the tax after it on line 72. A form describes its
// lines once and declares, links and registers them in one line each.
#pragma once

#include "model/FormBase.h"
#include "model/MethodTable.h"

namespace qm {

struct LowIncomeReduction {
    const char* tax;        // the tax before the reduction, copied on line 60
    const char* income;     // the adjusted family net income, copied on line 66
    const char* claim;      // the basic reduction claimed
    const char* spouse;     // the reduction for a spouse
    const char* dependant;  // the reduction for an eligible dependant
    double amount;          // the basic, spouse and dependant amounts
    double perDependant;    // line 6099_1, for each dependant on line 6099
    bool dependantsNeedClaim;  // line 6099_1 only with the basic claim

    // The fields from line 60 to line 72, on the copy's current page.
    void declare(FormData& copy) const;
    void link(FormBase& type) const;

    // The reduction for a spouse applies: the basic reduction claimed, married or
    // common-law, the spouse amount claimed by one of the two, the spouse resident
    // and not in prison (the form's "spouse_in_prison").
    static bool spouseApplies(const char* claim);
    static void linkSpouse(FormBase& type, const char* dest, const char* claim);

    void line60() const;
    void spouseLine() const;
    void dependantLine() const;
    void line6099_1() const;
    void line65() const;
    void line66() const;
    void line68() const;
    void line70_1() const;
    void line70() const;
    void line71_1() const;
    void line71() const;
    void line72() const;
};

template <const LowIncomeReduction& r>
void addLowIncomeReduction(MethodTable& t) {
    auto add = [&t](const std::string& line, CalcFn fn) { t.addCalc(line + "_cal", fn); };
    add("line60", [](FormData&) { r.line60(); });
    add(r.spouse, [](FormData&) { r.spouseLine(); });
    add(r.dependant, [](FormData&) { r.dependantLine(); });
    add("line6099_1", [](FormData&) { r.line6099_1(); });
    add("line65", [](FormData&) { r.line65(); });
    add("line66", [](FormData&) { r.line66(); });
    add("line68", [](FormData&) { r.line68(); });
    add("line70_1", [](FormData&) { r.line70_1(); });
    add("line70", [](FormData&) { r.line70(); });
    add("line71_1", [](FormData&) { r.line71_1(); });
    add("line71", [](FormData&) { r.line71(); });
    add("line72", [](FormData&) { r.line72(); });
}

}  // namespace qm
