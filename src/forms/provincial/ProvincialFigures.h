// The 2009 figures of the provincial and territorial form sets: one row per
// province, each value commented in the form's own words. The forms of a set are
// written once per kind and read their province's row here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "forms/BracketChart.h"

namespace qm {

// A bracket chart of a province's form, with its calculation methods.
struct ProvincialChart {
    const BracketChart* chart;
    void (*methods)(MethodTable&);
    double maximum;  // the credit above the chart's top (political contributions)
};

// A credit line that takes a federal amount as it stands ("line5808", "S1 line301").
struct CreditCopy {
    const char* line;
    const char* source;
};

// Form 428, non-refundable credits and the tax on taxable income.
struct TaxFormFigures {
    double basicPersonal;   // line 5804, x rate
    double spouseBase;      // line 5812_1, x rate
    double spouseCap;       // lines 5812_3, x rate; 0: no cap
    double dependantCap;    // line 5816, x rate; 0: no cap
    double pensionCap;      // line 5836, not prorated
    double disabilityBase;  // line 5844, x rate
    double disabilityCap;   // line 5844 with the supplement, x rate
    double medicalRate;     // line 5868_1: share of net income
    double medicalCap;      // line 5868_1: at most
    const char* creditRateField;  // the lowest rate (column 1's) on line 5884
    int lowestRateDecimals;
    const char* donationLow;   // donations up to 200: the credit field; "_1" the amount
    const char* donationHigh;  // donations above 200
    double donationTopRate;
    int line6150Decimals;
    std::array<const char*, 6> ownCredits;  // credit lines of this province only, in line order (null ends)
    ProvincialChart tax;       // its amount is the income line, T1 line 260
    const char* taxLine;       // tax on taxable income
    const char* splitTaxLine;  // the tax line plus the tax on split income
    double overseasShare;      // line 6153, of S1 line 426; 0: the province's own line
    double carryOverShare;     // line 6154, of S1 line 427
    bool adoptionOnSchedule1 = false;  // line 5833 copies S1 line 313 instead of the Schedule 5 amounts
    std::span<const CreditCopy> federalCopies = {};  // credit lines that copy a federal line
    const char* otherMedical = "S5 chart5872_line3";  // line 5872, summed over the copies of its form

    // The federal line a credit line copies ("S1 line301"), or null.
    const char* federalCopy(std::string_view line) const {
        for (const CreditCopy& c : federalCopies)
            if (line == c.line) return c.source;
        return nullptr;
    }
};

// The worksheet: age amount, eligible dependant, disability supplement, dividends.
struct WorksheetFigures {
    double ageAmount;            // line 5808_line1, x rate
    double ageThreshold;         // line 5808_line3, x rate
    bool thresholdTexts;         // the thresholds are shown as default texts
    double dependantBase;        // line 5816_line1, x rate
    double supplement;           // line 5844_line1, x rate
    double careThreshold;        // line 5844_line3, x rate
    double eligibleDividendRate; // line 6152_line0 and line 5
    double otherDividendRate;    // line 6152_line4
    ProvincialChart political;   // none: a null chart
    std::array<const char*, 7> entryOnly;  // page-3 fields for the user's own working (null ends)
    // The pages of the blocks: the disability supplement and its result, the
    // dividends and the political table (the age and dependant blocks are on page 1).
    struct Pages {
        int supplement = 2, supplementResult = 2, dividends = 3, political = 3;
    } pages;
    bool creditBlocks = true;  // the age, dependant and disability blocks (none: the tax form takes them elsewhere)
};

// The spouse schedule: its caps are the age amount of the worksheet, the pension
// cap and disability amounts of the tax form and the tuition transfer limit.
struct SpouseFigures {
    int codeLineDecimals;  // lines 5902 to 5912; -1: the money default
    // A line of the province's own among the amounts, before line 5902's
    // neighbours (null: none), its source and whether it follows the spouse's
    // return; the lines after the amounts are numbered one later with it.
    const char* extraLine = nullptr;
    const char* extraSource = nullptr;
    bool extraFromSpouse = false;

    // The working lines by their number without the extra line: total 5,
    // taxable income 6, credits 7, result 9.
    std::string line(int n) const { return "line" + std::to_string(n + (extraLine ? 1 : 0)); }
};

// The tuition schedule.
struct TuitionFigures {
    double partTimeMonth;  // line 5916, a month
    double fullTimeMonth;  // line 5918, a month
    double transferLimit;  // line 17
    // The long schedule's second monthly amounts, over every copy of Schedule 11
    // and within 12 months (0: the short schedule).
    double partTimeTop = 0;
    double fullTimeTop = 0;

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

// The province's lowest rate, column 1 of its tax chart: as a fraction and as its text.
double lowestRate(const TaxFormFigures& f);
std::string lowestRateText(const TaxFormFigures& f);

// The row of a province ("NB"); null for a code without a row.
const ProvinceFigures* provinceFigures(std::string_view code);
// The row of a province whose forms are built on it: a missing row is a fault of the program.
const ProvinceFigures& figuresOf(std::string_view code);

}  // namespace qm
