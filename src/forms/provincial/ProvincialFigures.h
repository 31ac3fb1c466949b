// The 2009 figures of the provincial and territorial form sets: one row per
// province, each value commented in the form's own words. The forms of a set are
// written once per kind and read their province's row here.
#pragma once

#include <array>
#include <string_view>

namespace qm {

// One column of a bracket table: its lower threshold, rate and the tax (or
// credit) at the threshold as the printed form shows them, and the upper bound
// of the amounts that fall in it (0 for the open top column).
struct BracketColumn {
    const char* threshold;
    const char* rate;
    int rateDecimals;  // -1: the percent field's own
    const char* base;
    double upTo;
};

// A bracket table: its columns, the prefix of its field names ("" gives
// col1_line1, "line72_" gives line72_col1_line1), the amount it spreads over the
// columns, and whether a column's result stands on its amount (row 1) or on
// its product (row 5).
struct BracketTable {
    const char* prefix;
    const char* source;  // "FORM field" or a field of the same form
    std::array<BracketColumn, 5> columns;
    int count;
    bool resultOnProduct;
    double maximum;  // the credit above the top column's bound (political tables)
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
    const char* creditRateField;  // the lowest rate on line 5884
    const char* lowestRate;       // its text; also the first 200 of donations and column 1
    int lowestRateDecimals;
    const char* donationLow;   // donations up to 200: the credit field; "_1" the amount
    const char* donationHigh;  // donations above 200
    double donationTopRate;
    int line6150Decimals;
    std::array<const char*, 3> ownCredits;  // credit lines of this province only, in line order (null ends)
    const char* incomeLine;    // T1 line 260
    const char* taxLine;       // tax on taxable income
    const char* splitTaxLine;  // the tax line plus the tax on split income
    BracketTable brackets;
    double overseasShare;      // line 6153, of S1 line 426; 0: the province's own line
    double carryOverShare;     // line 6154, of S1 line 427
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
    BracketTable political;      // count 0: none
    std::array<const char*, 7> entryOnly;  // page-3 fields for the user's own working (null ends)
};

// The spouse schedule: caps of the typed spouse amounts.
struct SpouseFigures {
    double ageCap;              // line 5902
    double pensionCap;          // line 5905
    double adultDisabilityCap;  // line 5907, spouse 18 or older
    double youngDisabilityCap;  // line 5907, spouse under 18
    double tuitionCap;          // line 5909
    int codeLineDecimals;       // lines 5902 to 5912; -1: the money default
};

// The tuition schedule.
struct TuitionFigures {
    double partTimeMonth;  // line 5916, a month
    double fullTimeMonth;  // line 5918, a month
    double transferLimit;  // line 17
};

struct ProvinceFigures {
    const char* code;
    TaxFormFigures taxForm;
    WorksheetFigures worksheet;
    SpouseFigures spouse;
    TuitionFigures tuition;
};

// The row of a province ("NB"); null for a code without a row.
const ProvinceFigures* provinceFigures(std::string_view code);
// The row of a province whose forms are built on it: a missing row is a fault of the program.
const ProvinceFigures& figuresOf(std::string_view code);

}  // namespace qm
