// The rows of the provincial and territorial form sets: for each province, the
// year's figures (forms/year2009/ProvincialFigures.h) with the lines and switches
// of its forms, set here by name. The forms of a set are written once per kind
// and read their province's row.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "forms/BracketChart.h"
#include "forms/year2009/ProvincialFigures.h"

namespace qm {

// A bracket chart of a province's form, with its calculation methods.
struct ProvincialChart {
    const BracketChart* chart;
    void (*methods)(MethodTable&);
    double maximum;  // the credit above the chart's top (political contributions)
};

// The basic provincial tax after line 6154, on lines the province numbers from
// `first` (Ontario 45): first_1 the credits taken off the tax (the non-refundable
// credits and lines 6152 to 6154), first its copy, first+1 the tax less them,
// (first+2)_1 the minimum-tax amount of T691, first+2 the province's share of it
// and first+3 the two added. A province without them leaves `first` at 0.
struct BasicTaxLines {
    int first = 0;
    const char* minimumTax = nullptr;  // the T691 line: "line95" or "line117"; null: line 108 less line 111
    double minimumTaxShare = 0;        // the year's figure (TaxFormFigures)
    bool minimumTaxFloored = false;    // the T691 amount taken no lower than 0
    std::string line(int offset, const char* suffix = "") const {
        return "line" + std::to_string(first + offset) + suffix;
    }
};

// A credit line that takes a federal amount as it stands ("line5808", "S1 line301").
struct CreditCopy {
    const char* line;
    const char* source;
};

// The lines and switches of form 428.
struct TaxFormLines {
    const char* creditRateField = nullptr;  // the lowest rate (column 1's) on line 5884
    int lowestRateDecimals = 0;
    const char* donationLow = nullptr;   // donations up to 200: the credit field; "_1" the amount
    const char* donationHigh = nullptr;  // donations above 200
    int line6150Decimals = 0;
    std::array<const char*, 6> ownCredits = {};  // credit lines of this province only, in line order (null ends)
    ProvincialChart tax = {};           // its amount is the income line, T1 line 260
    const char* taxLine = nullptr;       // tax on taxable income
    const char* splitTaxLine = nullptr;  // the tax line plus the tax on split income
    bool adoptionOnSchedule1 = false;  // line 5833 copies S1 line 313 instead of the Schedule 5 amounts
    // One flat rate instead of a chart: the income line and the rate field (its
    // percent the lowest rate, a figure of the year); the chart above is then empty.
    const char* flatIncome = nullptr;
    const char* flatRate = nullptr;
    bool dependantOnForm = false;   // line 5816 worked out on the form itself (line5816_1 to _3), not capped
    bool ownDonations = false;      // line 5896 from the worksheet's donation table; no line5896_1
    bool medicalOthersOnSchedule1 = false;  // line 5872 copies S1 line 331 (for a resident)
    const char* splitBase = nullptr;  // the line the split-income tax is added to; null: the tax line
    std::span<const CreditCopy> federalCopies = {};  // credit lines that copy a federal line
    BasicTaxLines basicTax = {};

    // The federal line a credit line copies ("S1 line301"), or null.
    const char* federalCopy(std::string_view line) const {
        for (const CreditCopy& c : federalCopies)
            if (line == c.line) return c.source;
        return nullptr;
    }

    // Taxable income, T1 line 260, and the lowest-rate field on the form.
    const char* incomeLine() const { return tax.chart ? tax.chart->amount : flatIncome; }
    const char* rateLine() const { return tax.chart ? "col1_line4" : flatRate; }
};

// Form 428: the year's figures and the form's lines.
struct TaxFormFigures : year::TaxFormFigures, TaxFormLines {};

// The lines and switches of the worksheet.
struct WorksheetLines {
    bool thresholdTexts = false;  // the thresholds are shown as default texts
    ProvincialChart political = {};  // none: a null chart
    std::array<const char*, 7> entryOnly = {};  // page-3 fields for the user's own working (null ends)
    // The pages of the blocks: the disability supplement and its result, the
    // dividends and the political table (the age and dependant blocks are on page 1).
    struct Pages {
        int supplement = 2, supplementResult = 2, dividends = 3, political = 3;
    } pages = {};
    ProvincialChart secondPolitical = {};  // a second contribution line with its own table
    bool creditBlocks = true;  // the age, dependant and disability blocks (none: the tax form takes them elsewhere)
};

// The worksheet: the year's figures and the form's lines.
struct WorksheetFigures : year::WorksheetFigures, WorksheetLines {};

// The spouse schedule: its caps are the age amount of the worksheet, the pension
// cap and disability amounts of the tax form and the tuition transfer limit.
struct SpouseFigures {
    int codeLineDecimals;  // lines 5902 to 5912; -1: the money default
    // The working lines: the sum of the amounts, the spouse's taxable income and
    // credits, and the result the tax form takes as line 5864.
    const char* sumLine = "line5";
    const char* incomeLine = "line6";
    const char* creditsLine = "line7";
    const char* resultLine = "line9";
    // The province's own transfer lines and the spouse's tax-form line each takes.
    struct Transfer {
        const char* line;
        const char* source;
        const char* form = nullptr;  // the form of the source; null: the spouse's tax form
        bool spouseField = true;     // taken from the spouse's return
    };
    std::array<Transfer, 2> ownTransfers{};
    bool pensionValidated = false;  // line 5905 typed above the pension cap is refused
    // Lines 5902, 5907, the sum and line 5912_1 exist from start-up (other forms
    // of the set read them), the two spouse amounts linked from then on.
    bool transfersAtStartUp = false;
};

// The tuition schedule: the year's figures and the form's lines.
struct TuitionFigures : year::TuitionFigures {
    bool longForm() const { return fullTimeTop != 0; }
    // The working lines by their number on the short schedule: the long one
    // numbers them four later ("line13" is "line17" there, "line10_1" "line14_1").
    std::string line(int n, const char* suffix = "") const {
        return "line" + std::to_string(n + (longForm() ? 4 : 0)) + suffix;
    }
};

struct ProvinceFigures {
    const char* code;
    TaxFormFigures taxForm;
    WorksheetFigures worksheet;
    SpouseFigures spouse;
    TuitionFigures tuition;
};

// A bracket chart of a province's form with its calculation methods, for a row.
template <const BracketChart& chart>
constexpr ProvincialChart chartOf(double maximum = 0) {
    return {&chart, &addBracketChart<chart>, maximum};
}

// The province's lowest rate, column 1 of its tax chart: as a fraction and as its text.
double lowestRate(const TaxFormFigures& f);
std::string lowestRateText(const TaxFormFigures& f);

// The row of a province ("NB"); null for a code without a row.
const ProvinceFigures* provinceFigures(std::string_view code);
// The row of a province whose forms are built on it: a missing row is a fault of the program.
const ProvinceFigures& figuresOf(std::string_view code);

}  // namespace qm
