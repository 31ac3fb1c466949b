// The 2009 figures by province of three federal forms: the provincial charts of
// Schedule 5, the working income tax benefit of Schedule 6 and the provincial and
// territorial child benefits the summary estimates. One row per province, each
// column named for the form and line it serves; the figures of a single
// provincial benefit follow the table, by province.
#pragma once

#include <array>
#include <string_view>

#include "forms/year2009/Year2009.h"

namespace qm::year {

// --- Schedule 5: the provincial charts of a dependant (0: the province has no such amount).
struct DependantCharts {
    double chart5820Base = 0;        // chart 5820 line 1: infirm dependant aged 18 or older, x rate
    double chart5820Limit = 0;       // chart 5820 line 3: line 1 less the dependant's net income, at most this
    double chart5840Base = 0;        // chart 5840 line 1: caregiver amount, x rate
    double chart5840Limit = 0;       // chart 5840 line 3: at most this
    double chart5848Amount = 0;      // chart 5848 line 1: disability amount transferred, x rate
    double chart5848Supplement = 0;  // chart 5848 line 2: the supplement for a child under 18 ...
    double chart5848Threshold = 0;   // ... less the care expenses above this
    double chart5872IncomeLimit = 0; // chart 5872 line 2: the share of the dependant's net income, at most this
    double chart5872Limit = 0;       // chart 5872 line 3: the medical expenses claimed, at most this
    double line5833Limit = 0;        // line 5833: adoption expenses a child; 0: no provincial adoption credit
    double line5860Limit = s11MaxTransfer;  // line 5860: tuition amounts transferred from a child, at most this
};

// --- Schedule 6: the working income tax benefit.
// A figure by the family of the return: single, eligible dependant only,
// eligible spouse only, both.
struct ByFamily {
    double single, dependant, spouse, both;
    static constexpr ByFamily same(double x) { return {x, x, x, x}; }
    static constexpr ByFamily singleOrFamily(double single, double family) { return {single, family, family, family}; }
    static constexpr ByFamily withoutOrWithSpouse(double without, double with) {
        return {without, without, with, with};
    }
};
struct WorkingIncomeFigures {
    ByFamily line17;   // line 17: working income above which the benefit phases in
    ByFamily line19;   // line 19: the phase-in rate, in percent
    ByFamily line21;   // line 21: the maximum benefit
    ByFamily line24;   // line 24: adjusted family net income above which the benefit falls
    ByFamily line26;   // line 26: the reduction rate, in percent
    ByFamily line30;   // line 30: working income above which the disability supplement phases in
    ByFamily line32;   // line 32: the supplement's phase-in rate, in percent
    double line34Cap;  // line 34: the maximum supplement
    ByFamily line36;   // line 36: adjusted family net income above which the supplement falls
    double line38;     // line 38: the supplement's reduction rate, in percent (halved when both spouses are entitled)
};
// The federal figures, for every province without figures of its own.
inline constexpr WorkingIncomeFigures federalWorkingIncome{
    ByFamily::same(s6Line17), ByFamily::same(s6Line19Percent), ByFamily::singleOrFamily(925, 1680),
    ByFamily::singleOrFamily(10500, 14500), ByFamily::same(s6Line26Percent), ByFamily::same(s6Line30),
    ByFamily::same(s6Line32Percent), 462.50, ByFamily::singleOrFamily(16667, 25700), 15};

// --- The summary, page 4: the income blocks of the provincial child benefits.
// A figure by the number of children (a whole count): none, one, two, more.
struct ByChildren {
    double none = 0, one = 0, two = 0, more = 0;
    constexpr double of(double children) const {
        return children == 0 ? none : (children == 1 ? one : (children == 2 ? two : more));
    }
};
struct ChildBenefitFigures {
    double workingBaseAmount = 0;     // working_base_amount: family working income above which the credit phases in
    double workingRatePercent = 0;    // working_rate
    double baseAmount4 = 0;           // base_amount4: family net income above which the child benefit falls
    double difference4Cap = 0;        // difference4: the income counted over base_amount4, at most this; 0: no cap
    ByChildren deductionRate4 = {};   // deduction_rate4, in percent
    double baseAmount5 = 0;           // base_amount5: family net income above which the working supplement falls
    ByChildren deductionRate5 = {};   // deduction_rate5, in percent
};

// --- The table: one row per province.
struct ProvincialRow {
    const char* code;
    DependantCharts s5;
    WorkingIncomeFigures s6;
    ChildBenefitFigures sum;
};

inline constexpr std::array<ProvincialRow, 13> provincialRows = {{
    {"AB",
     {16125, 9710, 25150, 9711, 12940, 9710, 2648, 2168, 11473, 11473},
     {ByFamily::same(2760), ByFamily::same(20), ByFamily::singleOrFamily(1010, 1515),
      ByFamily::singleOrFamily(11000, 15000), ByFamily::same(15), ByFamily::same(910), ByFamily::same(25), 462.50,
      ByFamily::singleOrFamily(17733, 25100), 15},
     {.workingBaseAmount = 2760, .workingRatePercent = 8, .baseAmount4 = 33873, .deductionRate4 = {4, 4, 4, 4}}},
    {"BC",
     {10634, 4101, 17982, 4101, 7030, 4101, 2381, 1949, 10000, 10909},
     {ByFamily::same(4750), ByFamily::same(21), ByFamily::singleOrFamily(1150, 1825),
      ByFamily::singleOrFamily(11500, 15500), ByFamily::same(17), ByFamily::same(2295), ByFamily::same(21), 515,
      ByFamily::singleOrFamily(18265, 26235), 17},
     {.baseAmount4 = 20500, .deductionRate4 = {0, 9, 18, 18}, .baseAmount5 = 21480, .deductionRate5 = {0, 6, 19, 7.6}}},
    {"MB", {8720, 3605, 15917, 3605, 6180, 3605, 2112, 1728, 10000, 10000}, federalWorkingIncome, {}},
    {"NB",
     {9830, 4064, 17943, 4064, 6966, 4064, 2380, 1947, 10000, 0},
     federalWorkingIncome,
     {.workingBaseAmount = sumNBWISBaseAmount, .workingRatePercent = sumNBWISRatePercent, .baseAmount4 = 20000,
      .deductionRate4 = {0, 2.5, 5, 5}, .baseAmount5 = 20921}},
    {"NL", {7778, 2470, 14542, 2470, 5249, 2470, 2099, 1694, 10000, 10497}, federalWorkingIncome,
     {.baseAmount4 = 17397}},
    {"NS", {7981, 2633, 17480, 4610, 4738, 3246, 2207, 1637, 10000, 0}, federalWorkingIncome,
     {.baseAmount4 = 18000}},
    {"NT",
     {10154, 4198, 18534, 4198, 10270, 4198, 2459, 2011, 5000, 0},
     federalWorkingIncome,
     {.baseAmount5 = 20921, .deductionRate5 = {0, 3, 5, 5}}},
    {"NU",
     {10154, 4198, 18534, 4198, 11644, 4198, 2459, 2011, 10000, 0},
     {ByFamily::same(6000), ByFamily::singleOrFamily(5, 10), ByFamily::singleOrFamily(580, 1160),
      ByFamily::singleOrFamily(20000, 25500), ByFamily::singleOrFamily(4, 8), ByFamily::same(4800), ByFamily::same(25),
      290, ByFamily::singleOrFamily(34500, 40000), 15},
     {.baseAmount5 = 20921, .deductionRate5 = {0, 3, 5, 5}}},
    {"ON",
     {10136, 4186, 18507, 4186, 7175, 4185, 2451, 2010, 10835, 10835, 6141},
     federalWorkingIncome,
     {.baseAmount4 = 20000, .deductionRate4 = {2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0}}},
    {"PE", {7412, 2446, 14399, 2446, 6890, 4019, 2354, 1678, 10000, 0}, federalWorkingIncome, {}},
    {"QC",
     {},
     {ByFamily::withoutOrWithSpouse(2400, 3600), {20.5, 12, 20.5, 8}, {1552.67, 908.88, 2401.37, 937.12},
      ByFamily::withoutOrWithSpouse(10610.64, 16291.49), ByFamily::same(20), ByFamily::same(1200),
      ByFamily::withoutOrWithSpouse(40, 20), 480, {18373.99, 15155.04, 28298.34, 20977.09}, 20},
     {}},
    {"SK",
     {14351, 8395, 22732, 8395, 8395, 8395, 2459, 0, 0, 0},
     federalWorkingIncome,
     {.baseAmount4 = 15921, .difference4Cap = 5000, .baseAmount5 = 20921, .deductionRate5 = {0, 5, 5, 5}}},
    {"YT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 10909}, federalWorkingIncome,
     {.baseAmount4 = 30000, .deductionRate4 = {0, 2.5, 5, 5}}},
}};

// The row read for any other code (no province chosen yet): no provincial
// amounts and the federal figures of Schedule 6.
inline constexpr ProvincialRow noProvinceRow{"", {}, federalWorkingIncome, {}};

constexpr const ProvincialRow& provincialRowOf(std::string_view code) {
    for (const ProvincialRow& row : provincialRows)
        if (code == row.code) return row;
    return noProvinceRow;
}

// --- The summary, page 3: the Canada child tax benefit in Alberta, a child by age.
constexpr double cctbAlbertaUnder7 = 1228;        // SUM ABamount_under7
constexpr double cctbAlberta7to11 = 1311;         // SUM ABamount_7to11
constexpr double cctbAlberta12to15 = 1467;        // SUM ABamount_12to15
constexpr double cctbAlberta16to17 = 1554;        // SUM ABamount_16to17

// --- The summary, page 4: the figures of each provincial and territorial benefit.
// The working supplements (the BC earned income benefit, the territorial
// workers' supplement) phase in over family working income between these two.
constexpr double workingSupplementStart = 3750;   // SUM BCEIB_lineD and TWS_lineD: working income above this ...
constexpr double workingSupplementFull = 10000;   // ... up to this counts
// Alberta family employment tax credit.
constexpr double afetcChild1 = 694;               // SUM AFETC_child1
constexpr double afetcChild2 = 631;               // SUM AFETC_child2
constexpr double afetcChild3 = 379;               // SUM AFETC_child3
constexpr double afetcChild4 = 126;               // SUM AFETC_child4
constexpr double afetcMaximum = 1830;             // SUM AFETC_allowable: at most this
// British Columbia family bonus.
constexpr double bcbfbPerChild = 1332;            // SUM total_BCBFB: the basic family bonus, a child
constexpr double bceibChild1 = 113;               // SUM BCEIB_child1: the earned income benefit, first child
constexpr double bceibChild2 = 96;                // SUM BCEIB_child2: second child
constexpr double bceibEachMore = 155;             // SUM BCEIB_addChild: each further child
// New Brunswick child tax benefit and working income supplement.
constexpr double nbctbPerChild = 250;             // SUM total_NBCTB, a child
constexpr double nbwisMaximum = 250;              // SUM net_NBWIS_1: at most this
// Newfoundland and Labrador child benefit: each child's amount less its rate of difference4.
constexpr double nlcbChild1 = 322;                // SUM NLCB_child1
constexpr double nlcbChild2 = 342;                // SUM NLCB_child2
constexpr double nlcbChild3 = 367;                // SUM NLCB_child3
constexpr double nlcbEachMore = 394;              // SUM NLCB_addChild: each child past the third
constexpr double nlcbChild1RatePercent = 6.44;    // SUM net_NLCB_child1, in percent
constexpr double nlcbChild2RatePercent = 13.28;   // SUM net_NLCB_child2, in percent
constexpr double nlcbChild3RatePercent = 20.62;   // SUM net_NLCB_child3, in percent
constexpr double nlcbEachMoreRate = 0.0788;       // SUM net_NLCB_addChild: each child past the third ...
constexpr double nlcbFirstThreeRate = 0.2062;     // ... added to the rate of the first three
// Northwest Territories and Nunavut child benefits and the territorial workers' supplement.
constexpr double nwtcbPerChild = 330;             // SUM basic_NWTCB, a child
constexpr double nucbPerChild = 330;              // SUM basic_NUCB, a child
constexpr double twsOneChild = 275;               // SUM TWS_lineB: one child ...
constexpr double twsMoreChildren = 350;           // ... two or more
// Nova Scotia child benefit.
constexpr double nscbChild1 = 445;                // SUM NSCB_child1
constexpr double nscbChild2 = 645;                // SUM NSCB_child2
constexpr double nscbEachMore = 720;              // SUM NSCB_addChild: each child past the second
constexpr double nscbRateOneChild = 8.9;          // SUM NSCB_rate: one child, in percent
constexpr double nscbRateTwoChildren = 21.8;      // two children ...
constexpr double nscbRateEachMore = 14.4;         // ... plus this for each child past the second
// Ontario child benefit.
constexpr double ocbPerChild = 91.66;             // SUM total_OCB, a child
// Yukon child benefit.
constexpr double ycbPerChild = 690;               // SUM total_YCB, a child

}  // namespace qm::year
