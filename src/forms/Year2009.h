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

}  // namespace qm::year
