// The figures of the 2009 tax year, written once: the federal basic amounts,
// thresholds and maximums, the federal tax chart and the political contribution
// chart, and the provinces and territories. Forms take their figures from here;
// the texts a form shows by default are derived from the same numbers.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/Provinces.h"

namespace qm::year {

// --- Federal non-refundable credits (Schedule 1 and its worksheet).
constexpr double basicAmount = 10320;           // line 300, and the base of line 303 and line 305
constexpr double ageAmount = 6408;              // line 301
constexpr double ageThreshold = 32312;          // line 301: net income above which the age amount falls
constexpr double childAmount = 2089;            // line 367, per child under 18
constexpr double employmentAmount = 1044;       // line 363
constexpr double pensionAmount = 2000;          // line 314
constexpr double disabilityAmount = 7196;       // line 316
constexpr double disabilitySupplement = 4198;   // line 316, a person under 18; dependant limits of lines 306 and 315
constexpr double supplementThreshold = 2459;    // line 316: care expenses above which the supplement falls
constexpr double disabilityMaximum = disabilityAmount + disabilitySupplement;  // 11,394
constexpr double infirmDependantBase = 10154;   // line 306
constexpr double caregiverBase = 18534;         // line 315
constexpr double medicalThresholdRate = 0.03;   // line 330: 3 % of net income ...
constexpr double medicalThresholdMax = 2011;    // ... at most this
constexpr double adoptionMaximum = 10909;       // line 313, per child
constexpr double parentalMaximum = 300.08;      // lines 375 to 378: provincial parental insurance premiums
constexpr double creditRate = 0.15;             // the lowest federal rate, applied to the credits

// --- Federal worksheet thresholds and maximums.
constexpr double benefitsRepaymentThreshold = 66335;   // line 235: net income above which benefits are repaid
constexpr double medicalSupplementThreshold = 23633;   // line 452: family net income above which it falls
constexpr double medicalSupplementMaximum = 1067;      // line 452

// --- RRSP (Schedule 7).
constexpr double rrspOverContributionAllowance = 2000;  // contributions above the deduction limit by more than this are over-contributed

// --- Canada Pension Plan and Employment Insurance (employee share).
constexpr double cppBasicExemption = 3500;      // the basic exemption of the year
constexpr double cppEmployeeRate = 0.0495;      // the employee's contribution rate
constexpr double eiMinimumEarnings = 2000;      // insurable earnings under which no premium is owed
constexpr double eiMaximumEarnings = 42300;     // the maximum insurable earnings
constexpr double eiRate = 0.0173;               // the premium rate outside Quebec ...
constexpr double eiMaximumPremium = 731.79;     // ... and its maximum premium
constexpr double eiRateQC = 0.0138;             // the premium rate in Quebec ...
constexpr double eiMaximumPremiumQC = 583.74;   // ... and its maximum premium

// --- Child tax benefit (the summary's estimate).
constexpr double childBenefitThreshold = 40726;        // family net income above which the supplement falls

// --- The figures of single forms, by form.

// --- T1-M, moving expenses.
constexpr double t1mMinimumDistance = 40;
constexpr double t1mLine9Cap = 5000;              // line 9: at most this

// --- T2222, northern residents deductions.
constexpr double t2222ZoneADaily = 8.25;          // per day in zone A
constexpr double t2222ZoneBDaily = 4.125;         // per day in zone B: half of zone A
constexpr double t2222IncomeShare = 0.2;          // the residency deduction is at most 20 % of net income

// --- Schedule 11, tuition and education amounts.
constexpr double s11PartTimeEducation = 120;
constexpr double s11PartTimeTextbook = 20;
constexpr double s11FullTimeEducation = 400;
constexpr double s11FullTimeTextbook = 65;
constexpr double s11MaxTransfer = 5000;

// --- Schedule 12, home renovation expenses.
constexpr double s12Limit = 10000;

// --- Registered pension plan contributions, past service.
constexpr double rppAnnualLimit = 3500;           // past service before 1990, per year

// --- Schedule 5, amounts for dependants.
constexpr double s5MedicalLimit = 10000;

// --- T657, capital gains deduction.
constexpr double t657Line24Limit = 2000;

// --- T778, child care expenses.
constexpr double t778YoungChildLimit = 7000;      // aged 6 or under
constexpr double t778DisabledChildLimit = 10000;  // the disability amount can be claimed
constexpr double t778OlderChildLimit = 4000;      // aged 7 to 16, or older with an infirmity
constexpr double t778WeeklyShare = 0.025;         // a week's or a month's share of the yearly limit

// --- T626, overseas employment tax credit.
constexpr double t626IncomeLimit = 80000;         // the qualifying income of a full year abroad

// --- Medical expenses worksheet.
constexpr double medicalCostLimit = 10000;
constexpr double medicalVanLimit = 5000;
constexpr double medicalMovingLimit = 2000;
constexpr double medicalONcost = 2281;
constexpr double medicalONvan = 1141;
constexpr double medicalONmoving = 456;
constexpr double medicalVanShare = 0.2;

// --- Schedule 8, CPP contributions.
constexpr double s8ContributionRate = 0.099;

// --- T1223, clergy residence deduction.
constexpr double t1223MonthlyResidence = 1000;    // per month of residence ...
constexpr double t1223ResidenceCap = 10000;       // ... at most this

// --- T2038(IND), investment tax credit.
constexpr double t2038IndSpaceCap = 40000;        // eligible child-care spending per space

// --- Schedule 10, EI and PPIP premiums.
constexpr double s10MaxInsurable = 62000;
constexpr double s10DeductiblePart = 0.43721;

// --- T929, disability supports deduction.
constexpr double t929WeeklyAmount = 375;          // per week of school attendance
constexpr double t929AttendanceCap = 15000;       // yearly cap of the attendance amount

// --- RC71.
constexpr double rc71FirstPart = 300;

// --- T4E slips, benefits repayment.
constexpr double t4eRepaymentThreshold = 52875;
constexpr double t4eRepaymentRate = 0.3;

// --- The figures forms show as default texts, named for their form and line.
constexpr double rc269PartBLine5 = 11000;         // RC269 partB_line5
constexpr double sumLine8 = 8047;                 // SUM line8
constexpr double sumLine10Percent = 2;            // SUM line10, in percent
constexpr double sumLine17Percent = 5;            // SUM line17, in percent
constexpr double sumBaseAmount2 = 23710;          // SUM base_amount2
constexpr double sumNBWISBaseAmount = 3750;       // SUM NBWIS_baseAmount
constexpr double sumNBWISRatePercent = 4;         // SUM NBWIS_rate, in percent
constexpr double s12Line4 = 1000;                 // S12 line4
constexpr double t1229CCEELine13Percent = 100;    // T1229 CCEE_line13, in percent
constexpr double t1229CCDELine13Percent = 30;     // T1229 CCDE_line13, in percent
constexpr double t1229CCOGPELine13Percent = 10;   // T1229 CCOGPE_line13, in percent
constexpr double s6Line17 = 3000;                 // S6 line17
constexpr double s6Line19Percent = 25;            // S6 line19, in percent
constexpr double s6Line26Percent = 15;            // S6 line26, in percent
constexpr double s6Line30 = 1150;                 // S6 line30
constexpr double s6Line32Percent = 25;            // S6 line32, in percent
constexpr double s6WorkingIncomeMinimum = 910;    // S6 line 7: working income under this gives no WITB
constexpr double donationRatePercent = 75;        // DONATION rate, in percent
constexpr double s8CPPContributionLimit = 46300;  // S8 CPPContributionLimit
constexpr double s8Wc445Line4 = 20.2021;          // S8 wc445_line4
constexpr double t2038IndLineK4 = 0.4;            // T2038_IND_ lineK_4
constexpr double t1032LineC1Percent = 50;         // T1032 lineC_1, in percent
constexpr double t1172Line9Percent = 20;          // T1172 line9, in percent
constexpr double t1172Line12Percent = 20;         // T1172 line12, in percent
constexpr double t1172Line15Percent = 60;         // T1172 line15, in percent
constexpr double t691Line48 = 40000;              // T691 line48
constexpr double s10Line51Percent = 0.86;         // S10 line5_1, in percent
constexpr double s10Line151Percent = 0.484;       // S10 line15_1, in percent
constexpr double s10Line171Percent = 1.38;        // S10 line17_1, in percent

// --- The federal forms, slips and statements, by form and line.

// Shared by several forms.
constexpr double federalTopRate = 0.29;           // the top federal rate: S9 line 348, T1206 line 5
constexpr double dividendCreditRate = 0.133333;   // S1 line 425, T1206 line 9: on dividends other than eligible
constexpr double eligibleDividendCreditRate = 0.189655;  // S1 line 425, T1206 line 10: on eligible dividends
constexpr double quebecAbatementRate = 0.165;     // T1 line 440, T2209 Mline2_3: of basic federal tax
constexpr double foreignPropertyTaxShare = 0.15;  // T2209 line 431: the foreign tax on income from property
                                                   // counted, of that income on each slip; the rest is deducted
                                                   // on line 232, not credited
constexpr double daysInYear = 365;                // T626: the days of the tax year
constexpr double deathBenefitExemption = 10000;   // T3 and T4A: death benefits excluded from income
constexpr double scholarshipExemption = 500;      // T1 line 130, T4A earnedIncome: scholarships count above this
constexpr double leaseListPriceShare = 0.85;      // T777 and the motor vehicle charts: chart C line 5
constexpr double capitalGainsInclusionRate = 0.5;  // the taxable part of a capital gain or an allowable loss:
                                                   // S3 lines 199 and 5230, T657, DONATION, WS, T936, ABIL line D
// The inclusion rate of 2000 a person had (CARRY IR; LOSS, ABIL, T657, T691):
// one half to three quarters, by when in 2000 the gains were made.
constexpr double lowestInclusionRate2000 = 0.5;
constexpr double highestInclusionRate2000 = 0.75;
constexpr double securityOptionsShare = 0.5;      // T1 line 249, T691 line 5569: half of T1212 line 6521
constexpr double mealsShare = 0.5;                // T777 line 8523, TL2 line 3: the part of meals deducted
constexpr double ccaHalfYearShare = 0.5;          // the half-year rule of the capital cost allowance charts
constexpr double cppDeductibleShare = 0.5;        // S8 line 11 and line 10 (QPP): half of the contributions

// Foreign plans (RC267, RC269): the pension adjustment.
constexpr double foreignPlanAdjustmentRate = 0.18;     // RC269 PA_line1: 18 % of the compensation
constexpr double foreignPlanAdjustmentLimit = 22000;   // RC267 part2_line2, RC268 part2_line1, RC269 PA_line2: the yearly limit

// T1.
constexpr double t1Line209Cap = 600;              // line 209: at most this
constexpr double t1Line438QcShare = 0.45;         // line 438 (Quebec): at most 45 % of line 437
constexpr double t1Line256Share = 0.15;           // line 256: the part of APPENDIX line 115_1 deducted
constexpr double medicalSupplementEarnedIncome = 2919;  // line 452: earned income needed for the supplement
constexpr double overpaymentMinimum = 1;          // line 450: an EI overpayment of this or less is not refunded

// WS, federal worksheet.
constexpr double benefitsRepaymentRate = 0.15;    // line235_line18: 15 % of the income above the threshold
constexpr double medicalSupplementRate = 0.25;    // line452_line14: 25 % of the medical and supports amounts
constexpr double medicalSupplementReductionRate = 0.05;  // line452_line15: 5 % of family income above the threshold

// Schedule 1.
constexpr double s1Line369Cap = 5000;             // line 369: at most this

// Schedule 9, donations and gifts.
constexpr double s9Line2Share = 0.75;             // line 2: 75 % of net income
constexpr double s9Line5Share = 0.25;             // line 5: 25 % of the gains on gifts of property
constexpr double s9Line345Cap = 200;              // line 345: the first 200 of the gifts

// GST370, rebate of the sales tax paid (in percent; the rebate is percent / (100 + percent)).
constexpr double gst370Line4Percent = 5;          // line 4: expenses on which GST was paid
constexpr double gst370Line8Percent = 13;         // line 8: expenses on which HST was paid
constexpr double gst370Line12Percent = 8;         // line 12: expenses on which 8 % was paid

// RC268, RC269, RC71.
constexpr double rc268Part2Rate = 0.1;            // RC268 part2_line3 and part2_line5
constexpr double rc269PartBLine4Rate = 0.09;      // RC269 partB_line4: 9 % of the compensation
constexpr double rc71PartBLine1Rate = 0.85;       // RC71 partB_line1: on the first part
constexpr double rc71PartBLine2Rate = 0.95;       // RC71 partB_line2: on the rest

// T1172, RESP accumulated income payments.
constexpr double t1172Line4Limit = 50000;         // line 4: the lifetime contribution limit transferred

// T657, capital gains deduction: the two lifetime limits.
constexpr double t657Line32Limit = 375000;        // line 32
constexpr double t657Line38Limit = 250000;        // line 38

// T1032, pension splitting.
constexpr double t1032TransfereeIncomeLimit = 4000;  // lineK_eligible: WS line314_lineA_1 under this

// T1170, capital gains on gifts: gifts made before this date count apart (column 7.1).
struct CalendarDate {
    int year;
    int month;
    int day;
};
inline constexpr CalendarDate t1170GiftDateLimit{2006, 5, 2};

// T1206, tax on split income: the province's rates (in percent) of lines 20, 23 and 26.
struct T1206ProvinceRates {
    const char* code;
    double line20;  // top rate on split income
    double line23;  // dividend credit rate on the dividends of line 22
    double line26;  // dividend credit rate on the dividends of line 25
};
inline constexpr T1206ProvinceRates t1206ProvinceRates[] = {
    {"NL", 15.5, 9.75, 5.0},   {"PE", 16.7, 10.5, 3.2},   {"NS", 17.5, 8.85, 7.7}, {"NB", 17.0, 12.0, 5.3},
    {"ON", 11.16, 7.4, 5.13},  {"MB", 17.4, 11.0, 2.5},   {"SK", 15.0, 11.0, 6.0}, {"AB", 10.0, 10.0, 3.5},
    {"BC", 14.7, 11.0, 4.2},   {"YT", 12.76, 11.0, 4.45}, {"NT", 14.05, 11.5, 6.0}, {"NU", 11.5, 6.2, 4.0},
};

// T1229, resource expenses.
constexpr double t1229PartIIILine3Rate = 0.25;    // partIII_line3: of the resource profit at the inclusion rate

// T2038(IND), investment tax credit: the rates of the credits and of the recapture.
constexpr double t2038IndLine6710Rate = 0.30;
constexpr double t2038IndLine6712Rate = 0.20;
constexpr double t2038IndLine6715Rate = 0.20;
constexpr double t2038IndLine6714Rate = 0.10;
constexpr double t2038IndLine6716Rate = 0.15;
constexpr double t2038IndLine6717Rate = 0.15;
constexpr double t2038IndLine6718Rate = 0.10;
constexpr double t2038IndLine6719Rate = 0.25;
constexpr double t2038IndLineIRate = 0.30;        // line_i: recapture on line 6711
constexpr double t2038IndLineIIRate = 0.20;       // line_ii: recapture on line 6713

// T2222, northern residents deductions.
constexpr double t2222Line17Share = 0.5;          // line 17: zone B trips count at 50 %

// T936, cumulative net investment loss.
constexpr double t936Line5Share = 0.5;            // line 5: half of the exploration and development expenses

// T626, overseas employment tax credit.
constexpr double t626LineFRate = 0.8;             // line F: 80 % of line 6772

// T691, minimum tax.
constexpr double t691LineARate = 0.3;             // line a: 30 % of line 23
constexpr double t691Line33Rate = 0.4;            // line 33: 40 % of line 32
constexpr double t691Line40Rate = 0.6;            // line 40: 60 % of line 5571
constexpr double t691LineCRate = 0.2;             // line c: 20 % of the dividends other than eligible dividends
constexpr double t691LineDRate = 0.310345;        // line d: of the eligible dividends
constexpr double t691Line44Rate = 0.6;            // line 44: 60 % of business investment losses
constexpr double t691Line84Rate = 0.666666;       // line 84: two thirds of the foreign non-business tax
constexpr double t691Line152Cap = 2000;           // line 152: at most this
constexpr double t691Line153Rate = 0.8;           // line 153: 80 % of line 139

// T777, employment expenses.
constexpr double t777PartACca1Rate = 0.2;         // partA_CCA1: the rate of its class
constexpr double t777CcaRate = 0.3;               // partA_CCA2, partB_CCA1 to partB_CCA3

// TL2, meals and lodging.
constexpr double tl2Line6Rate = 0.7;              // line 6: meals of table 2B

// T4, T4A slips.
constexpr double ppipMinimumEarnings = 2000;      // T4 box56: PPIP insurable earnings above this need box 55
constexpr double t4aEducationExemption = 3000;    // T4A earnedIncome: code 05 eligible for the education amount

// ID, identification: the disability amounts a spouse may transfer, by schedule and line.
struct DisabilityTransferCap {
    const char* form;
    const char* field;
    double cap;
};
inline constexpr DisabilityTransferCap idDisabilityCaps[] = {
    {"S2", "line357", disabilityAmount},
    {"AB(S2)", "line5907", 12940},
    {"BC(S2)", "line5907", 7030},
    {"MB(S2)", "line5907", 6180},
    {"NB(S2)", "line5907", 6966},
    {"NL(S2)", "line5907", 5249},
    {"NT(S2)", "line5907", 10270},
    {"NS(S2)", "line5907", 4738},
    {"ON(S2)", "line5907", 7175},
    {"PE(S2)", "line5907", 6890},
    {"SK(S2)", "line5907", 8395},
    {"YT(S2)", "line5907", 7196},
    {"NU(S2)", "line5907", 11644},
};

// The statements.
constexpr double restrictedFarmLossFullPart = 2500;  // farm loss type P: the loss allowed whole ...
constexpr double restrictedFarmLossRestShare = 0.5;  // ... and this share of the rest ...
constexpr double restrictedFarmLossMaximum = 8750;   // ... never more than this

// The electronic filing's formats: shares and quantities sent as whole numbers.
constexpr double filedShareScale = 10000;          // a partnership share, in ten-thousandths
constexpr double filedPartnerShareScale = 1000000; // a partner's share, in millionths
constexpr double filedQuantityScale = 1000;        // a quantity of the programme statements, in thousandths

// --- Charts of brackets: each column's lower bound and rate (in percent); the
// first column starts at 0. `top` is the upper bound of the last column, 0 when
// it has none.
struct BracketTable {
    std::span<const double> lowerBounds;
    std::span<const double> ratesPercent;
    double top = 0;
};

// Federal tax on taxable income.
inline constexpr std::array<double, 4> federalBounds = {0, 40726, 81452, 126264};
inline constexpr std::array<double, 4> federalRates = {15, 22, 26, 29};
inline constexpr BracketTable federalTax{federalBounds, federalRates};

// Federal political contribution credit: the chart up to 1,275 of contributions,
// the maximum credit above.
inline constexpr std::array<double, 3> politicalBounds = {0, 400, 750};
inline constexpr std::array<double, 3> politicalRates = {75, 50, 33.33};
inline constexpr BracketTable politicalCredit{politicalBounds, politicalRates, 1275};
constexpr double politicalCreditMaximum = 650;

// Labour-sponsored funds credit: 15 % of the cost, at most this.
constexpr double labourFundsMaximum = 750;

// --- The provinces and territories, by their postal code (one table for every layer).
using qm::Province;
using qm::provinces;
using qm::provinceOf;
using qm::hasProvincialForms;

// --- Texts of the figures, as a form shows them by default.
// The shortest text of an amount, at most two decimals: "10320", "33.33", "300.08".
std::string figureText(double amount);
// An amount as a message quotes it: "$2,000".
std::string dollarText(double amount);
// The same with at most `maxDecimals` decimals: "0.1667".
std::string figureText(double amount, int maxDecimals);


// --- Schedule 5, Schedule 6 and the summary.
// Schedule 5: a child's amounts, at most these.
constexpr double s5FitnessLimit = 500;            // lines 365 and 5838: children's fitness amount, a child
constexpr double s5FitnessDisabledLimit = 1000;   // lines 365 and 5838: a child under 18 with the disability amount
// Schedule 6.
constexpr double s6ScholarshipExemption = 500;    // line 383: taxable scholarships above this are working income
// The summary, page 2: the GST/HST credit.
constexpr double sumAdultAmount = 248;            // SUM line1 and line2, and line4 for a single parent's first child
constexpr double sumChildAmount = 130;            // SUM line4 with a spouse, and line5 for each other child
constexpr double sumSingleSupplement = 130;       // SUM line6, and line12 at most
// The summary, page 3: the Canada child tax benefit (Alberta's amounts by age
// are with the provincial tables).
constexpr double sumUnder18Amount = 1340;         // SUM amount_under18, a child
constexpr double sumThirdChildAmount = 93;        // SUM amount_thirdMore, each child past the second
constexpr double sumDeductionRate1OneChild = 2;   // SUM deduction_rate1, in percent: one child ...
constexpr double sumDeductionRate1MoreChildren = 4;  // ... more
constexpr double sumNCBSChild1 = 2076;            // SUM NCBS_child1
constexpr double sumNCBSChild2 = 1837;            // SUM NCBS_child2
constexpr double sumNCBSEachMore = 1747;          // SUM NCBS_addChild: each child past the second
constexpr double sumDeductionRate2OneChild = 12.2;   // SUM deduction_rate2, in percent: one child ...
constexpr double sumDeductionRate2TwoChildren = 23;  // ... two ...
constexpr double sumDeductionRate2MoreChildren = 33.3;  // ... more
constexpr double sumCDBPerChild = 2455;           // SUM total_CDB, each child with the disability amount
// SUM base_amount3, by the number of children (eight and more take the last).
inline constexpr std::array<double, 9> sumBaseAmount3 = {0,     childBenefitThreshold, 40723, 40707, 45953,
                                                         51199, 56445,                 61692, 66938};
constexpr double sumDeductionRate3OneChild = 2;   // SUM deduction_rate3, in percent: one child ...
constexpr double sumDeductionRate3MoreChildren = 4;  // ... more

}  // namespace qm::year
