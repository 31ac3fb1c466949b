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

// The basic provincial tax after line 6154, on lines the province numbers from
// `first` (Ontario 45): first_1 the credits taken off the tax (the non-refundable
// credits and lines 6152 to 6154), first its copy, first+1 the tax less them,
// (first+2)_1 the minimum-tax amount of T691, first+2 the province's share of it
// and first+3 the two added. A province without them leaves `first` at 0.
struct BasicTaxLines {
    int first = 0;
    const char* minimumTax = nullptr;  // the T691 line: "line95" or "line117"; null: line 108 less line 111
    double minimumTaxShare = 0;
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
    // One flat rate instead of a chart: the income line and the rate field (its
    // percent the lowest rate); the chart above is then empty.
    const char* flatIncome = nullptr;
    const char* flatRate = nullptr;
    double flatPercent = 0;
    bool dependantOnForm = false;   // line 5816 worked out on the form itself (line5816_1 to _3), not capped
    bool ownDonations = false;      // line 5896 from the worksheet's donation table; no line5896_1
    bool medicalOthersOnSchedule1 = false;  // line 5872 copies S1 line 331 (for a resident)
    const char* splitBase = nullptr;  // the line the split-income tax is added to; null: the tax line
    std::span<const CreditCopy> federalCopies = {};  // credit lines that copy a federal line

    // The federal line a credit line copies ("S1 line301"), or null.
    const char* federalCopy(std::string_view line) const {
        for (const CreditCopy& c : federalCopies)
            if (line == c.line) return c.source;
        return nullptr;
    }

    // Taxable income, T1 line 260, and the lowest-rate field on the form.
    const char* incomeLine() const { return tax.chart ? tax.chart->amount : flatIncome; }
    const char* rateLine() const { return tax.chart ? "col1_line4" : flatRate; }
    BasicTaxLines basicTax = {};
};

// The worksheet: age amount, eligible dependant, disability supplement, dividends.
struct WorksheetFigures {
    double ageAmount;            // line 5808_line1, x rate
    double ageThreshold;         // line 5808_line3, x rate
    bool thresholdTexts;         // the thresholds are shown as default texts
    double dependantBase;        // line 5816_line1, x rate; 0: no dependant block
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
    ProvincialChart secondPolitical{};  // a second contribution line with its own table
    bool creditBlocks = true;  // the age, dependant and disability blocks (none: the tax form takes them elsewhere)
};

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


// The figures of the provinces' own lines beside the kinds above, one block per
// province, each named for its line or amount and commented with its form.
namespace year {
// Shared by the provinces whose forms the kinds build (the worksheet's age
// amount; the low-income reduction of Prince Edward Island and Nova Scotia).
constexpr double provincialAgeReductionPercent = 15;  // ProvincialWorksheet line5808_line5, in percent
constexpr double lowIncomeReductionThreshold = 15000;  // LowIncomeReduction line67
constexpr double lowIncomeReductionPercent = 5;   // LowIncomeReduction line69, in percent
namespace ab {  // Alberta
constexpr double line6006Rate = 0.1;              // AB428
constexpr double middleRate = 0.1275;             // AB_WS_
}  // namespace ab
namespace bc {  // British Columbia
constexpr double reduction = 389;                 // BC428
constexpr double reductionCutOff = 29441;         // BC428
constexpr double investmentCreditsCap = 2000;     // BC428: line 66
constexpr double salesTaxCredit = 75;             // BC479: lines 6033 and 6035, each
constexpr double thresholdCouple = 18000;         // BC479: line 7
constexpr double thresholdSingle = 15000;         // BC479
constexpr double reductionRate = 0.02;            // BC479: line 12
constexpr double ventureCapitalCap = 60000;       // BC479: line 17
constexpr double t1231Line2Percent = 20;          // T1231 line2, in percent
constexpr double bc428Line53 = 17285;             // BC428 line53
constexpr double bc428Line55Percent = 3.2;        // BC428 line55, in percent
constexpr double miningLine13Percent = 20;        // MiningExplorationCredit line13, in percent
constexpr double miningLine18Percent = 10;        // MiningExplorationCredit line18, in percent
}  // namespace bc
namespace mb {  // Manitoba
constexpr double labourFundsCap = 1800;           // MB428: line 6080
constexpr double familyAmount = 2065;             // MB428
constexpr double disabilityAmount = 2752;         // MB428
constexpr double familyIncomeRate = 0.09;         // MB428
constexpr double basicCredit = 195;               // MB479: lines 7, 9 and 13
constexpr double seniorCredit = 113;              // MB479: lines 8, 10, 11 and 6095 a person
constexpr double line6097Credit = 62;             // MB479
constexpr double line6099Credit = 26;             // MB479
constexpr double incomeRate = 0.01;               // MB479: lines 18 and 27
constexpr double rentShare = 0.2;                 // MB479
constexpr double propertyMaximum = 675;           // MB479
constexpr double seniorPropertyMaximum = 800;     // MB479
constexpr double propertyFloor = 650;             // MB479
constexpr double advanceCap = 650;                // MB479: line 6114
constexpr double schoolCredit = 175;              // MB479
constexpr double schoolIncome = 15000;            // MB479
constexpr double schoolTaxFloor = 160;            // MB479
constexpr double caregiverCredit = 1020;          // MB479
constexpr double t1005Limit = 25000;              // T1005: line 9: tuition counted, this year and before
constexpr double t1005YearlyMaximum = 2500;       // T1005: line 7
constexpr double t1241Line3Percent = 20;          // T1241 line3, in percent
constexpr double t4164Line3Percent = 10;          // T4164 line3, in percent
constexpr double mb479Line24 = 250;               // MB479 line24
constexpr double t1005Line3Percent = 60;          // T1005 line3, in percent
constexpr double t1005Line6 = 0.1667;             // T1005 line6
}  // namespace mb
namespace nb {  // New Brunswick
constexpr double share = 0.57;                    // NB428: the minimum tax share
constexpr double reductionAmount = 556;           // NB428
constexpr double reductionCap = 1112;             // NB428
constexpr double furtherCreditCap = 2000;         // NB428: line 6167
constexpr double nb428Line65 = 14361;             // NB428 line65
constexpr double nb428Line67Percent = 4;          // NB428 line67, in percent
}  // namespace nb
namespace nl {  // Newfoundland and Labrador
constexpr double creditRate = 0.15;               // T1129: line 2
constexpr double partnerAmount = 280;             // NL428
constexpr double threshold = 15911;               // NL428
constexpr double familyThreshold = 26625;         // NL428
constexpr double line6176Cap = 2000;              // NL428
constexpr double nl428Line77Percent = 16;         // NL428 line77, in percent
}  // namespace nl
namespace ns {  // Nova Scotia
constexpr double childAmount = 100;               // NS428: a month of a child under 6, not prorated
constexpr double surtaxThreshold = 10000;         // NS428
constexpr double surtaxRate = 0.1;                // NS428
constexpr double politicalRate = 0.75;            // NS428
constexpr double politicalCap = 750;              // NS428
constexpr double line6238Rate = 0.2;              // NS428
constexpr double line6238Cap = 2000;              // NS428
}  // namespace ns
namespace nt {  // Northwest Territories
constexpr double line53Limit = 30000;             // NT428
constexpr double politicalFirst = 100;            // NT428
constexpr double pensionShare = 0.15;             // TerritorialCredits (the Northwest Territories and Nunavut credits forms)
constexpr double creditCap = 942;                 // NT479
constexpr double supplementAmount = 350;          // NT479
}  // namespace nt
namespace nu {  // Nunavut
constexpr double youngChildAmount = 1200;         // NU428
constexpr double costOfLivingCap = 1200;          // NU479
constexpr double singleParentCap = 255.12;        // NU479
constexpr double politicalFirst = 100;            // NU479
constexpr double riskCapitalLimit = 30000;        // NU479
constexpr double businessTrainingCap = 10000;     // NU479
constexpr double nu479Line7Percent = 2;           // NU479 line7, in percent
constexpr double nu479Line10 = 60000;             // NU479 line10
constexpr double nu479Line12Percent = 2;          // NU479 line12, in percent
}  // namespace nu
namespace on {  // Ontario
constexpr double surtaxThreshold1 = 4257;         // ON428
constexpr double surtaxRate1 = 0.2;               // ON428
constexpr double surtaxThreshold2 = 5370;         // ON428
constexpr double surtaxRate2 = 0.36;              // ON428
constexpr double dependantReduction = 379;        // ON428
constexpr double reductionFactor = 2;             // ON428
constexpr double lsifRate = 0.15;                 // ON428
constexpr double lsifCap = 1125;                  // ON428
constexpr double lsifResearchRate = 0.05;         // ON428
constexpr double lsifResearchCap = 375;           // ON428
constexpr double topPremium = 900;                // ON428
constexpr double rentShare = 0.2;                 // ON479
constexpr double basicLimit = 250;                // ON479
constexpr double seniorBasicLimit = 625;          // ON479
constexpr double costRate = 0.1;                  // ON479
constexpr double spouseSalesCredit = 100;         // ON479
constexpr double dependantSalesCredit = 50;       // ON479
constexpr double reductionRate = 0.02;            // ON479
constexpr double threshold = 4000;                // ON479
constexpr double seniorRate = 0.04;               // ON479
constexpr double seniorThreshold = 22000;         // ON479
constexpr double seniorCoupleThreshold = 24750;   // ON479
constexpr double creditCap = 1000;                // ON479
constexpr double seniorCreditCap = 1125;          // ON479
constexpr double flowThroughRate = 0.05;          // ON479
constexpr double perApprentice = 10000;           // ON479
constexpr double perPlacement = 3000;             // ON479
}  // namespace on
namespace pe {  // Prince Edward Island
constexpr double childAmount = 100;               // PE428: line 5823: a month of a young child
constexpr double teacherCap = 500;                // PE428: line 5850: the school supply amount
constexpr double surtaxThreshold = 12500;         // PE428
constexpr double surtaxRate = 0.1;                // PE428
}  // namespace pe
namespace sk {  // Saskatchewan
constexpr double benefitCap = 150;                // SK479: active families benefit, a child
constexpr double childAmount = 4915;              // SK428: line 5821, a child, not prorated
constexpr double seniorSupplement = 1146;         // SK428: line 5822, not prorated
constexpr double line6374Cap = 1000;              // SK428: lines 60 and 61 each, and their sum
constexpr double sk479Line7Percent = 10;          // SK479 line7, in percent
constexpr double t1237Line5Percent = 50;          // T1237 line5, in percent
constexpr double t1237Line27Percent = 11;         // T1237 line27, in percent
}  // namespace sk
namespace yt {  // Yukon
constexpr double creditRate = 0.15;               // T1232: line 2
constexpr double universityRate = 0.05;           // T1232: line 3
constexpr double line11Limit = 25000;             // YT479
constexpr double line6383Limit = 1250;            // YT479
constexpr double familyCredit = 300;              // YT428
constexpr double familyCreditIncomeLimit = 25000;  // YT428
constexpr double familyCreditTaxShare = 0.8;      // YT428
constexpr double yt432Line7Percent = 95;          // YT432 line7, in percent
constexpr double yt428Line54 = 6000;              // YT428 line54
constexpr double yt428Line56Percent = 5;          // YT428 line56, in percent
constexpr double yt428Line68 = 15000;             // YT428 line68
constexpr double yt428Line70Percent = 3;          // YT428 line70, in percent
}  // namespace yt
}  // namespace year

}  // namespace qm
