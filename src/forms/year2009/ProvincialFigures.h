// The 2009 figures of the provincial and territorial form sets: one row per
// province, each value named and commented in the form's own words. The forms of
// a set are written once per kind (forms/provincial/kinds, where each province's
// lines and switches are set) and read their province's figures here; the
// province's own forms and its credit forms read the row's own lines (row.own).
#pragma once

#include <array>

#include "forms/year2009/Year2009.h"

namespace qm::year {

// Form 428, non-refundable credits and the tax on taxable income.
struct TaxFormFigures {
    double basicPersonal;    // line 5804, x rate
    double spouseBase;       // line 5812_1, x rate
    double spouseCap;        // lines 5812_3, x rate; 0: no cap
    double dependantCap;     // line 5816, x rate; 0: no cap
    double pensionCap;       // line 5836, not prorated
    double disabilityBase;   // line 5844, x rate
    double disabilityCap;    // line 5844 with the supplement, x rate
    double medicalRate;      // line 5868_1: share of net income
    double medicalCap;       // line 5868_1: at most
    double donationTopRate;  // donations above 200
    double overseasShare;    // line 6153, of S1 line 426; 0: the province's own line
    double carryOverShare;   // line 6154, of S1 line 427
    double flatPercent = 0;      // one flat rate instead of a chart, in percent
    double minimumTaxShare = 0;  // the province's share of the minimum tax (T691)
};

// The worksheet: age amount, eligible dependant, disability supplement, dividends.
struct WorksheetFigures {
    double ageAmount;             // line 5808_line1, x rate
    double ageThreshold;          // line 5808_line3, x rate
    double dependantBase;         // line 5816_line1, x rate; 0: no dependant block
    double supplement;            // line 5844_line1, x rate
    double careThreshold;         // line 5844_line3, x rate
    double eligibleDividendRate;  // line 6152_line0 and line 5
    double otherDividendRate;     // line 6152_line4
    double politicalMaximum = 0;        // the political contribution credit above the chart's top
    double secondPoliticalMaximum = 0;  // the same of a second contribution line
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
};

// A province's row: the figures of the kinds above and those of its own lines
// (the province's own forms and its credit forms), each named for its form and line.
template <class OwnLines>
struct ProvinceRow {
    TaxFormFigures taxForm;
    WorksheetFigures worksheet;
    TuitionFigures tuition;
    OwnLines own = {};
};

// The rows, one per province in the order of their codes: the tables of the
// brackets of its charts (each column's lower bound and rate in percent; a
// political chart also the top of its last column), the figures of the
// province's own lines, and the row itself.

// Shared by the provinces whose forms the kinds build (the worksheet's age
// amount; the low-income reduction of Prince Edward Island and Nova Scotia; the
// credits forms of the Northwest Territories and Nunavut).
constexpr double provincialAgeReductionPercent = 15;  // ProvincialWorksheet line5808_line5, in percent
constexpr double lowIncomeReductionThreshold = 15000;  // LowIncomeReduction line67
constexpr double lowIncomeReductionPercent = 5;   // LowIncomeReduction line69, in percent
constexpr double territorialPensionShare = 0.15;  // TerritorialCredits line6054_1: of the pension income

// The provinces' political contribution charts of three columns take the
// federal rates (politicalRates, with the federal figures).

namespace ab {  // Alberta
// The political table of both contribution lines of the tax form (a chart of each on the worksheet).
inline constexpr std::array<double, 3> political = {0, 200, 1100};
inline constexpr BracketTable politicalTable{political, politicalRates, 2300};
struct OwnLines {
    double ab428Line6006Rate = 0.1;         // AB428 line 6006: of line 6006_1
    double abWsLine5896Line6Rate = 0.1275;  // AB(WS) line5896_line6: the donations' middle rate
};
// Alberta: one flat rate of 10 %, no caps on the spouse and dependant amounts.
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 16775, .spouseBase = 16775, .spouseCap = 0, .dependantCap = 0, .pensionCap = 1292,
        .disabilityBase = 12940, .disabilityCap = 22650, .medicalRate = 0.03, .medicalCap = 2168,
        .donationTopRate = 0.21, .overseasShare = 0.35, .carryOverShare = 0.35, .flatPercent = 10,
        .minimumTaxShare = 0.35,
    },
    .worksheet = {
        .ageAmount = 4675, .ageThreshold = 34799, .dependantBase = 0, .supplement = 9710, .careThreshold = 2648,
        .eligibleDividendRate = 0.10, .otherDividendRate = 0.035, .politicalMaximum = 1000,
        .secondPoliticalMaximum = 1000,
    },
    .tuition = {.partTimeMonth = 196, .fullTimeMonth = 652, .transferLimit = 5000},
};
}  // namespace ab

namespace bc {  // British Columbia
inline constexpr std::array<double, 5> bounds = {0, 35716, 71433, 82014, 99588};
inline constexpr std::array<double, 5> rates = {5.06, 7.7, 10.5, 12.29, 14.7};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 100, 550};
inline constexpr BracketTable politicalTable{political, politicalRates, 1150};
struct OwnLines {
    double bc428Line51 = 389;               // BC428 line 51: the full tax reduction
    double bc428ReductionCutOff = 29441;    // BC428 lines 51 and 52: net income from which there is none
    double bc428Line53 = 17285;             // BC428 line 53: the threshold
    double bc428Line55Percent = 3.2;        // BC428 line 55, in percent
    double bc428Line66Cap = 2000;           // BC428 line 66_1: lines 6045 and 6047 at most this
    double bc479Line6033Credit = 75;        // BC479 lines 6033 and 6035, each
    double bc479Line7Couple = 18000;        // BC479 line 7: with a resident spouse or partner
    double bc479Line7Single = 15000;        // BC479 line 7: otherwise
    double bc479Line12Rate = 0.02;          // BC479 line 12: of the income above line 7
    double bc479Line17Cap = 60000;          // BC479 line 17: the venture capital credits at most this
    double t1231Line2Percent = 20;          // T1231 line 2, in percent
    double miningLine13Percent = 20;        // T88 and T1249 (MiningExplorationCredit) line 13, in percent
    double miningLine18Percent = 10;        // T88 and T1249 (MiningExplorationCredit) line 18, in percent
    double t1014_1wsLine3Maximum = 3008;    // T1014-1 WS line 3
    double t1014_1wsLine6_1Maximum = 2500;  // T1014-1 WS line 6_1
    double t1014_1wsLine9_1Maximum = 3000;  // T1014-1 WS line 9_1
    double t1014_1wsLine18_1Maximum = 1000; // T1014-1 WS line 18_1
    double t1014_1wsLine2Percent = 15;      // T1014-1 WS line 2, in percent
    double t1014_1wsLine5Percent = 15;      // T1014-1 WS line 5, in percent
    double t1014_1wsLine8Percent = 15;      // T1014-1 WS line 8, in percent
    double t1014_1wsLine14Percent = 50;     // T1014-1 WS line 14, in percent
    double t1014_1wsLine17Percent = 15;     // T1014-1 WS line 17, in percent
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 9373, .spouseBase = 8829, .spouseCap = 8026, .dependantCap = 8026, .pensionCap = 1000,
        .disabilityBase = 7030, .disabilityCap = 11131, .medicalRate = 0.03, .medicalCap = 1949,
        .donationTopRate = 0.147, .overseasShare = 0, .carryOverShare = 0.337, .minimumTaxShare = 0.337,
    },
    .worksheet = {
        .ageAmount = 4203, .ageThreshold = 31288, .dependantBase = 8829, .supplement = 4101, .careThreshold = 2381,
        .eligibleDividendRate = 0.11, .otherDividendRate = 0.042, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 60, .fullTimeMonth = 200, .transferLimit = 5000},
};
}  // namespace bc

namespace mb {  // Manitoba
inline constexpr std::array<double, 3> bounds = {0, 31000, 67000};
inline constexpr std::array<double, 3> rates = {10.8, 12.75, 17.4};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 400, 750};
inline constexpr BracketTable politicalTable{political, politicalRates, 1275};
struct OwnLines {
    double mb428Line6080Cap = 1800;         // MB428 line 6080: the labour-sponsored funds credit
    double mb428FamilyAmount = 2065;        // MB428 lines 1 to 5 of the family tax reduction, each
    double mb428DisabilityAmount = 2752;    // MB428 lines 6072_1 to 6076_1, a person
    double mb428Line11Rate = 0.09;          // MB428 line 11: of the family net income
    double mb479BasicCredit = 195;          // MB479 lines 7, 9 and 13
    double mb479SeniorCredit = 113;         // MB479 lines 8, 10, 11 and 6095, a person
    double mb479Line6097Credit = 62;        // MB479 line 6097
    double mb479Line6099Credit = 26;        // MB479 line 6099
    double mb479Line18Rate = 0.01;          // MB479 lines 18 and 27
    double mb479Line6110_1Rate = 0.2;       // MB479 line 6110_1: of the rent paid
    double mb479Line26 = 675;               // MB479 line 26: the property credit
    double mb479Line26Senior = 800;         // MB479 line 26: the property credit of a senior
    double mb479Line28_1Floor = 650;        // MB479 line 28_1: the property credit at least this
    double mb479Line6114Cap = 650;          // MB479 line 6114: the advance
    double mb479SchoolCredit = 175;         // MB479: the school tax credit of a senior
    double mb479SchoolIncome = 15000;       // MB479: the senior's school tax credit falls above this
    double mb479Line6122_1Floor = 160;      // MB479 line 6122_1: the school tax above this
    double mb479Line24 = 250;               // MB479 line 24
    double mb479Line6130Percent = 101;      // MB479 line 6130: at most this, in percent
    double mb479CaregiverCredit = 1020;     // MB479: a year of care, a person
    double mb479CareDays = 365;             // MB479 lines day1 to day3: a year of care
    double t1005Line3Percent = 60;          // T1005 line 3, in percent
    double t1005Line6 = 0.1667;             // T1005 line 6
    double t1005Line7Maximum = 2500;        // T1005 line 7
    double t1005Line9Limit = 25000;         // T1005 line 9: tuition counted, this year and before
    double t1241Line3Percent = 20;          // T1241 line 3, in percent
    double t1299Line3Percent = 65;          // T1299 line 3, in percent
    double t1299Line12Percent = 40;         // T1299 line 12, in percent
    double t1299Line15Percent = 10;         // T1299 line 15, in percent
    double t4164Line3Percent = 10;          // T4164 line 3, in percent
    double t1256Line4Cap = 9000;            // T1256 line 4: lines 6846 and 1 within this a year
    double t1256Line6846Cap = 9000;         // T1256 line 6846: entered at most this
    double t1256Line6Cap = 9000;            // T1256 line 6
    double t1256CarryBackCap = 9000;        // T1256 lines 6847 to 6849, each
    double t1256_1Line4Cap = 45000;         // T1256-1 line 4: lines 6093 and 1 within this a year
    double t1256_1Line6093Cap = 135000;     // T1256-1 line 6093: entered at most this
    double t1256_1Line6Cap = 45000;         // T1256-1 line 6
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 8134, .spouseBase = 8134, .spouseCap = 0, .dependantCap = 0, .pensionCap = 1000,
        .disabilityBase = 6180, .disabilityCap = 9785, .medicalRate = 0.03, .medicalCap = 1728,
        .donationTopRate = 0.174, .overseasShare = 0.5, .carryOverShare = 0.5, .minimumTaxShare = 0.5,
    },
    .worksheet = {
        .ageAmount = 3728, .ageThreshold = 27749, .dependantBase = 8134, .supplement = 3605, .careThreshold = 2112,
        .eligibleDividendRate = 0.11, .otherDividendRate = 0.025, .politicalMaximum = 650,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000},
};
}  // namespace mb

namespace nb {  // New Brunswick
inline constexpr std::array<double, 4> bounds = {0, 35707, 71415, 116105};
inline constexpr std::array<double, 4> rates = {9.65, 14.5, 16, 17};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 200, 550};
inline constexpr BracketTable politicalTable{political, politicalRates, 1075};
struct OwnLines {
    double nb428Line47Share = 0.57;         // NB428 line 47: the share of the minimum tax
    double nb428LowIncomeAmount = 556;      // NB428 lines 6157 to 6159, each
    double nb428Line63Cap = 1112;           // NB428 line 63: lines 6157 to 6159 at most this
    double nb428Line65 = 14361;             // NB428 line 65: the income threshold
    double nb428Line67Percent = 4;          // NB428 line 67, in percent
    double nb428Line6167Cap = 2000;         // NB428 line 6167
    double t1258Line4Cap = 75000;           // T1258 line 4: lines 6169 and 2 within this a year
    double t1258Line6170Cap = 24000;        // T1258 line 6170
    double t1258Line6171Cap = 24000;        // T1258 line 6171
    double t1258Line6172Cap = 15000;        // T1258 line 6172
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 8605, .spouseBase = 8038, .spouseCap = 7307, .dependantCap = 7307, .pensionCap = 1000,
        .disabilityBase = 6966, .disabilityCap = 11030, .medicalRate = 0.03, .medicalCap = 1947,
        .donationTopRate = 0.1795, .overseasShare = 0.57, .carryOverShare = 0.57,
    },
    .worksheet = {
        .ageAmount = 4202, .ageThreshold = 31280, .dependantBase = 8038, .supplement = 4064, .careThreshold = 2380,
        .eligibleDividendRate = 0.12, .otherDividendRate = 0.053, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000},
};
}  // namespace nb

namespace nl {  // Newfoundland and Labrador
inline constexpr std::array<double, 3> bounds = {0, 31061, 62121};
inline constexpr std::array<double, 3> rates = {7.7, 12.8, 15.5};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 100, 550};
inline constexpr BracketTable politicalTable{political, politicalRates, 1150};
struct OwnLines {
    double nl428Line6187 = 558;             // NL428 line 6187: the basic reduction claimed
    double nl428PartnerAmount = 280;        // NL428 lines 6188 and 6189: for a spouse, for an eligible dependant
    double nl428Line75 = 15911;             // NL428 line 75: the income threshold
    double nl428Line75Family = 26625;       // NL428 line 75: with a spouse or an eligible dependant
    double nl428Line77Percent = 16;         // NL428 line 77, in percent
    double nl428Line6176Cap = 2000;         // NL428 line 6176
    double t1129Line2Rate = 0.15;           // T1129 line 2
    double t1272Line4Cap = 50000;           // T1272 line 4: lines 6177 and 2 within this a year
    double t1297Line4Cap = 50000;           // T1297 line 4: lines 6174 and 2 within this a year
    double t1297CarryBackCap = 50000;       // T1297 lines 6183 to 6185, each
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 7778, .spouseBase = 6992, .spouseCap = 6356, .dependantCap = 6356, .pensionCap = 1000,
        .disabilityBase = 5249, .disabilityCap = 7719, .medicalRate = 0.03, .medicalCap = 1694,
        .donationTopRate = 0.155, .overseasShare = 0.513, .carryOverShare = 0.513, .minimumTaxShare = 0.513,
    },
    .worksheet = {
        .ageAmount = 3655, .ageThreshold = 27209, .dependantBase = 6992, .supplement = 2470, .careThreshold = 2099,
        .eligibleDividendRate = 0.0975, .otherDividendRate = 0.05, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 60, .fullTimeMonth = 200, .transferLimit = 5000},
};
}  // namespace nl

namespace ns {  // Nova Scotia
inline constexpr std::array<double, 4> bounds = {0, 29590, 59180, 93000};
inline constexpr std::array<double, 4> rates = {8.79, 14.95, 16.67, 17.5};
inline constexpr BracketTable taxTable{bounds, rates};
struct OwnLines {
    double ns428Line5823Month = 100;        // NS428 line 5823: a month of a child under 6, not prorated
    double ns428SurtaxThreshold = 10000;    // NS428 line 50
    double ns428SurtaxRate = 0.1;           // NS428 line 50
    double ns428LowIncomeAmount = 300;      // NS428 lines 6195, 6197 and 6199, each
    double ns428Line6099_1 = 165;           // NS428 line 6099_1: each dependant
    double ns428Line73Rate = 0.75;          // NS428 line 73: of the political contributions
    double ns428Line73Cap = 750;            // NS428 line 73
    double ns428Line6238Rate = 0.2;         // NS428 line 6238: of line 6238_1
    double ns428Line6238Cap = 2000;         // NS428 line 6238
    double t1285Line4Cap = 15000;           // T1285 line 4: lines 6220 and 2 within this a year
    double t1285CarryBackCap = 15000;       // T1285 lines 6225 to 6227, each
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 7981, .spouseBase = 7456, .spouseCap = 6778, .dependantCap = 6778, .pensionCap = 1104,
        .disabilityBase = 4738, .disabilityCap = 7984, .medicalRate = 0.03, .medicalCap = 1637,
        .donationTopRate = 0.175, .overseasShare = 0.575, .carryOverShare = 0.575, .minimumTaxShare = 0.575,
    },
    .worksheet = {
        .ageAmount = 3897, .ageThreshold = 29010, .dependantBase = 7456, .supplement = 3246, .careThreshold = 2207,
        .eligibleDividendRate = 0.0885, .otherDividendRate = 0.077,
    },
    .tuition = {.partTimeMonth = 60, .fullTimeMonth = 200, .transferLimit = 5000},
};
}  // namespace ns

namespace nt {  // Northwest Territories
inline constexpr std::array<double, 4> bounds = {0, 36885, 73772, 119936};
inline constexpr std::array<double, 4> rates = {5.9, 8.6, 12.2, 14.05};
inline constexpr BracketTable taxTable{bounds, rates};
// One band: 100 plus half the contributions above 100, up to 900.
inline constexpr std::array<double, 1> political = {100};
inline constexpr std::array<double, 1> politicalRate = {50};
inline constexpr BracketTable politicalTable{political, politicalRate, 900};
// The cost of living credit on the adjusted net income of NT479 (the worksheet's
// line 6250): 2.6 % of the first 12,000, 1.25 % up to 48,000, 1 % above.
inline constexpr std::array<double, 3> costOfLivingBounds = {0, 12000, 48000};
inline constexpr std::array<double, 3> costOfLivingRates = {2.6, 1.25, 1};
struct OwnLines {
    double nt428Line53Limit = 30000;        // NT428 line 53
    double nt428PoliticalFirst = 100;       // NT428 line 51: the contributions up to this, whole
    double nt479Line6250Cap = 942;          // NT479 lines 6250 and 6251: the cost of living credit
    double nt479Line7 = 350;                // NT479 line 7: the supplement
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 12664, .spouseBase = 12664, .spouseCap = 0, .dependantCap = 0, .pensionCap = 1000,
        .disabilityBase = 10270, .disabilityCap = 14468, .medicalRate = 0.03, .medicalCap = 2011,
        .donationTopRate = 0.1405, .overseasShare = 0.45, .carryOverShare = 0.45, .minimumTaxShare = 0.45,
    },
    .worksheet = {
        .ageAmount = 6195, .ageThreshold = 32312, .dependantBase = 12664, .supplement = 4198, .careThreshold = 2459,
        .eligibleDividendRate = 0.115, .otherDividendRate = 0.06, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000},
};
}  // namespace nt

namespace nu {  // Nunavut
inline constexpr std::array<double, 4> bounds = {0, 38832, 77664, 126264};
inline constexpr std::array<double, 4> rates = {4, 7, 9, 11.5};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr BracketTable politicalTable{nt::political, nt::politicalRate, 900};
struct OwnLines {
    double nu428Line5823Child = 1200;       // NU428 line 5823: a child under 6
    double nu479Line8_1Cap = 1200;          // NU479 line 8_1: the cost of living credit
    double nu479Line6394Cap = 255.12;       // NU479 line 6394: the single parent's amount
    double nu479Line7Percent = 2;           // NU479 line 7, in percent
    double nu479Line10 = 60000;             // NU479 line 10
    double nu479Line12Percent = 2;          // NU479 line 12, in percent
    double nu479PoliticalFirst = 100;       // NU479 line 16: the contributions up to this, whole
    double nu479Line21Limit = 30000;        // NU479 line 21: the risk capital credit
    double nu479Line6399Cap = 10000;        // NU479 line 6399: the business training credit
    double t1317Line3Percent = 10;          // T1317 line 3, in percent
    double t1317Line8Percent = 30;          // T1317 line 8, in percent
    double t1317Line12Percent = 10;         // T1317 line 12, in percent
    double t1317Line17Percent = 50;         // T1317 line 17, in percent
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 11644, .spouseBase = 11644, .spouseCap = 0, .dependantCap = 0, .pensionCap = 0,
        .disabilityBase = 11644, .disabilityCap = 15842, .medicalRate = 0.03, .medicalCap = 2011,
        .donationTopRate = 0.115, .overseasShare = 0.45, .carryOverShare = 0.45, .minimumTaxShare = 0.45,
    },
    .worksheet = {
        .ageAmount = 8733, .ageThreshold = 32312, .dependantBase = 11644, .supplement = 4198, .careThreshold = 2459,
        .eligibleDividendRate = 0.062, .otherDividendRate = 0.04, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000, .partTimeTop = 20, .fullTimeTop = 65},
};
}  // namespace nu

namespace on {  // Ontario
inline constexpr std::array<double, 3> bounds = {0, 36848, 73698};
inline constexpr std::array<double, 3> rates = {6.05, 9.15, 11.16};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 372, 1240};
inline constexpr BracketTable politicalTable{political, politicalRates, 2821};
// A band of the health premium on taxable income: within it, the base premium
// plus the rate on the income above its lower bound; flat between the bands.
struct PremiumBand {
    double lower, upper, rate, base;
};
struct OwnLines {
    double on428Line49Threshold = 4257;     // ON428 line 49: the surtax on the tax above this ...
    double on428Line49Rate = 0.2;           // ... at this rate
    double on428Line50Threshold = 5370;     // ON428 line 50: and on the tax above this ...
    double on428Line50Rate = 0.36;          // ... at this rate
    double on428Line53 = 205;               // ON428 line 53: the basic tax reduction
    double on428Line6269_1Each = 379;       // ON428 lines 6269_1 and 6097_1: each dependant of lines 6269 and 6097
    double on428Line57Factor = 2;           // ON428 line 57: of line 57_1
    double on428Line6275Rate = 0.15;        // ON428 line 6275: the labour-sponsored investment fund credit ...
    double on428Line6275Cap = 1125;         // ... at most this
    double on428Line6276Rate = 0.05;        // ON428 line 6276: its research-oriented part ...
    double on428Line6276Cap = 375;          // ... at most this
    // ON428 the health premium chart, bands 1 to 5 (OHP_line1_col1 to OHP_line5_col4).
    std::array<PremiumBand, 5> on428PremiumBands = {{
        {20000, 25000, 0.06, 0}, {36000, 38500, 0.06, 300}, {48000, 48600, 0.25, 450},
        {72000, 72600, 0.25, 600}, {200000, 200600, 0.25, 750},
    }};
    double on428TopPremium = 900;           // ON428: the health premium above the last band
    double on479Line6033 = 100;             // ON479 line 6033: the sales tax credit of the taxpayer
    double on479Line6110_1Rate = 0.2;       // ON479 line 6110_1: of the rent paid
    double on479Line11Limit = 250;          // ON479 line 11: the occupancy cost's basic limit
    double on479Line11SeniorLimit = 625;    // ON479 line 11: the same of a senior
    double on479Line12Rate = 0.1;           // ON479 line 12: of the occupancy cost
    double on479SpouseSalesCredit = 100;    // ON479: the sales tax credit of a spouse
    double on479Line6099_1Each = 50;        // ON479 line 6099_1: the sales tax credit of each dependant
    double on479ReductionRate = 0.02;       // ON479: of the family net income above ...
    double on479Threshold = 4000;           // ... this threshold
    double on479SeniorRate = 0.04;          // ON479: the senior's reduction rate
    double on479SeniorThreshold = 22000;    // ON479: the senior's threshold alone ...
    double on479SeniorCoupleThreshold = 24750;  // ... and in a couple
    double on479Line28Cap = 1000;           // ON479 line 28: the property tax credit at most this
    double on479Line28SeniorCap = 1125;     // ON479 line 28: the same of a senior
    double on479Line6266_1Rate = 0.05;      // ON479 line 6266_1: the focused flow-through share credit
    double on479Line6322Each = 10000;       // ON479 line 6322: each eligible apprentice of line 6324
    double on479Line6320Each = 3000;        // ON479 line 6320: each eligible work placement of line 6325
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 8881, .spouseBase = 8295, .spouseCap = 7541, .dependantCap = 7541, .pensionCap = 1228,
        .disabilityBase = 7175, .disabilityCap = 11360, .medicalRate = 0.03, .medicalCap = 2010,
        .donationTopRate = 0.1116, .overseasShare = 0.385, .carryOverShare = 0.4033, .minimumTaxShare = 0.4033,
    },
    .worksheet = {
        .ageAmount = 4336, .ageThreshold = 32280, .dependantBase = 8295, .supplement = 4185, .careThreshold = 2451,
        .eligibleDividendRate = 0.074, .otherDividendRate = 0.0513, .politicalMaximum = 1240,
    },
    .tuition = {.partTimeMonth = 143, .fullTimeMonth = 478, .transferLimit = 6141},
};
}  // namespace on

namespace pe {  // Prince Edward Island
inline constexpr std::array<double, 3> bounds = {0, 31984, 63969};
inline constexpr std::array<double, 3> rates = {9.8, 13.8, 16.7};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 100, 550};
inline constexpr BracketTable politicalTable{political, politicalRates, 1150};
struct OwnLines {
    double pe428Line5823Month = 100;        // PE428 line 5823: a month of a young child
    double pe428Line5850Cap = 500;          // PE428 line 5850: the school supply amount
    double pe428SurtaxThreshold = 12500;    // PE428: the surtax on the tax above this
    double pe428SurtaxRate = 0.1;           // PE428
    double pe428LowIncomeAmount = 250;      // PE428 lines 6339, 6340 and 6341, each
    double pe428Line6099_1 = 200;           // PE428 line 6099_1: each dependant
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 7708, .spouseBase = 7201, .spouseCap = 6546, .dependantCap = 6294, .pensionCap = 1000,
        .disabilityBase = 6890, .disabilityCap = 10909, .medicalRate = 0.03, .medicalCap = 1678,
        .donationTopRate = 0.167, .overseasShare = 0.575, .carryOverShare = 0.575, .minimumTaxShare = 0.575,
    },
    .worksheet = {
        .ageAmount = 3764, .ageThreshold = 28019, .dependantBase = 6923, .supplement = 4019, .careThreshold = 2354,
        .eligibleDividendRate = 0.105, .otherDividendRate = 0.032, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000},
};
}  // namespace pe

namespace sk {  // Saskatchewan
inline constexpr std::array<double, 3> bounds = {0, 40113, 114610};
inline constexpr std::array<double, 3> rates = {11, 13, 15};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 400, 750};
inline constexpr BracketTable politicalTable{political, politicalRates, 1275};
struct OwnLines {
    double sk428Line5821Child = 4915;       // SK428 line 5821: a child, not prorated
    double sk428Line5822 = 1146;            // SK428 line 5822: the senior supplement, not prorated
    double sk428Line6374Cap = 1000;         // SK428 lines 60 and 61 each, and their sum
    double sk479Line7Percent = 10;          // SK479 line 7, in percent
    double sk479ChildBenefitCap = 150;      // SK479 line 5980: the active families benefit, a child
    // SK479 lines 5972, 5975 and 5978: the graduate retention rebate of a programme of type 1 to 4.
    std::array<double, 4> sk479GraduateRebates = {3000, 6400, 15000, 15000};
    double t1237Line5Percent = 50;          // T1237 line 5, in percent
    double t1237Line27Percent = 11;         // T1237 line 27, in percent
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 13269, .spouseBase = 14596, .spouseCap = 13269, .dependantCap = 13269, .pensionCap = 1000,
        .disabilityBase = 8395, .disabilityCap = 16790, .medicalRate = 0.03, .medicalCap = 2011,
        .donationTopRate = 0.15, .overseasShare = 0.5, .carryOverShare = 0.5, .minimumTaxShare = 0.5,
    },
    .worksheet = {
        .ageAmount = 4340, .ageThreshold = 32312, .dependantBase = 14596, .supplement = 8395, .careThreshold = 2459,
        .eligibleDividendRate = 0.11, .otherDividendRate = 0.06, .politicalMaximum = 650,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000},
};
}  // namespace sk

namespace yt {  // Yukon
inline constexpr std::array<double, 4> bounds = {0, 40726, 81452, 126264};
inline constexpr std::array<double, 4> rates = {7.04, 9.68, 11.44, 12.76};
inline constexpr BracketTable taxTable{bounds, rates};
inline constexpr std::array<double, 3> political = {0, 100, 550};
inline constexpr BracketTable politicalTable{political, politicalRates, 1150};
struct OwnLines {
    double yt428FamilyCredit = 300;         // YT428: the low-income family credit ...
    double yt428FamilyCreditIncomeLimit = 25000;  // ... for a family net income up to this ...
    double yt428Line73Share = 0.8;          // ... YT428 line 73: at most this share of the tax
    double yt428Line54 = 6000;              // YT428 line 54: the surtax threshold
    double yt428Line56Percent = 5;          // YT428 line 56: the surtax rate, in percent
    double yt428Line68 = 15000;             // YT428 line 68: the income threshold
    double yt428Line70Percent = 3;          // YT428 line 70: the reduction rate, in percent
    double yt432Line7Percent = 95;          // YT432 line 7, in percent
    int yt432FirstCode = 11001;             // YT432: the First Nations' codes run from this one
    double yt479Line11Limit = 25000;        // YT479 line 11
    double yt479Line6383Limit = 1250;       // YT479 line 6383
    double t1232Line2Rate = 0.15;           // T1232 line 2
    double t1232Line3Rate = 0.05;           // T1232 line 3
};
inline constexpr ProvinceRow<OwnLines> row{
    .taxForm = {
        .basicPersonal = 10320, .spouseBase = 0, .spouseCap = 0, .dependantCap = 0, .pensionCap = 0,
        .disabilityBase = 7196, .disabilityCap = 11394, .medicalRate = 0.03, .medicalCap = 2011,
        .donationTopRate = 0.1276, .overseasShare = 0.44, .carryOverShare = 0.44, .minimumTaxShare = 0.44,
    },
    .worksheet = {
        .ageAmount = 6408, .ageThreshold = 0, .dependantBase = 0, .supplement = 0, .careThreshold = 0,
        .eligibleDividendRate = 0.11, .otherDividendRate = 0.0445, .politicalMaximum = 500,
    },
    .tuition = {.partTimeMonth = 120, .fullTimeMonth = 400, .transferLimit = 5000, .partTimeTop = 20, .fullTimeTop = 65},
};
}  // namespace yt

}  // namespace qm::year
