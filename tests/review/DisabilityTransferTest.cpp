// Line 318 and its provincial line 5848 transferring the whole disability
// amount of a dependant whose net income says that the dependant may need part
// of it: a row asks for lines 4 and 6 of the chart.
#include "review/ReviewFixture.h"

namespace qmtest {
namespace {

using P = qm::Prescreen;

std::string federalRow(const char* copy, const char* amount, const char* income) {
    return std::string("Form S5 (") + copy + ") transfers the whole disability amount of " + amount +
           " on line 318, but the dependant's net income of " + income +
           " is above the basic personal amount of 10,320.00, so the dependant may need part of it. Complete lines 4 "
           "and 6 of the line 318 chart on form S5 (" + copy + ").";
}

std::string provincialRow(const char* copy, const char* amount, const char* province, const char* income,
                          const char* basic) {
    return std::string("Form S5 (") + copy + ") transfers the whole provincial disability amount of " + amount +
           " on line 5848 of form " + province + "428, but the dependant's net income of " + income +
           " is above the provincial basic personal amount of " + basic +
           ", so the dependant may need part of it. Complete line 4 of the line 5848 chart and line 6 of the line 318 "
           "chart on form S5 (" + copy + ").";
}

// A dependant of copy `copy` claimed on line 318, with that net income.
std::vector<Entry> dependant(const char* income, int copy = 0) {
    return {{"S5", "chart2_claim318", "X", copy}, {"S5", "chart2_net_income", income, copy}};
}

std::vector<Entry> with(std::vector<Entry> a, const std::vector<Entry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Case> cases = {
    // The return: 7,196.00 transferred where 3,516.00 is due.
    {"WholeAmountAboveBothBasicAmounts", &P::EPSF318, dependant("14000"),
     {review("S5", "line318_line4", federalRow("1", "7,196.00", "14,000.00")),
      review("S5", "chart5848_line4", provincialRow("1", "6,890.00", "PE", "14,000.00", "7,708.00"))},
     "PE"},
    // Above the province's basic amount only.
    {"AboveTheProvincialBasicAmountOnly", &P::EPSF318, dependant("9000"),
     {review("S5", "chart5848_line4", provincialRow("1", "6,890.00", "PE", "9,000.00", "7,708.00"))}, "PE"},
    // At a basic amount the dependant needs none of it.
    {"AtTheBasicAmounts", &P::EPSF318, dependant("10320"), {}, "AB"},
    // Alberta's basic amount is above the federal one.
    {"AboveTheFederalBasicAmountOnly", &P::EPSF318, dependant("12000"),
     {review("S5", "line318_line4", federalRow("1", "7,196.00", "12,000.00"))}, "AB"},
    // Yukon has no chart of line 5848.
    {"YukonHasNoProvincialChart", &P::EPSF318, dependant("14000"),
     {review("S5", "line318_line4", federalRow("1", "7,196.00", "14,000.00"))}, "YT"},
    // The lines typed are the chart filled in.
    {"LinesTyped", &P::EPSF318,
     with(dependant("14000"), {{"S5", "line318_line6", "14000"}, {"S5", "chart5848_line4", "8881"}}), {}, "ON"},
    {"FederalLineFourTyped", &P::EPSF318, with(dependant("14000"), {{"S5", "line318_line4", "10320"}}),
     {review("S5", "chart5848_line4", provincialRow("1", "7,175.00", "ON", "14,000.00", "8,881.00"))}, "ON"},
    // No claim, no row; each dependant is named by its copy.
    {"NoClaim", &P::EPSF318, {{"S5", "chart2_net_income", "14000"}}, {}, "ON"},
    {"SecondDependant", &P::EPSF318, with(dependant("5000"), dependant("20000", 1)),
     {review("S5", "line318_line4", federalRow("2", "7,196.00", "20,000.00"), 1),
      review("S5", "chart5848_line4", provincialRow("2", "7,175.00", "ON", "20,000.00", "8,881.00"), 1)},
     "ON"},
};

class DisabilityTransfer : public CheckTable {};
TEST_P(DisabilityTransfer, Finds) { runCase(); }
INSTANTIATE_TEST_SUITE_P(Federal, DisabilityTransfer,
                         ::testing::Combine(::testing::ValuesIn(cases), ::testing::Values(1, 2)), caseName);

}  // namespace
}  // namespace qmtest
