#include "forms/year2009/ProvincialFigures.h"

#include <array>
#include <string>

#include "model/Globals.h"

namespace qm {

namespace {

// The charts of brackets: each column's lower bound and rate in percent; a
// political chart also the top of its last column.
inline constexpr std::array<double, 3> politicalRates = {75, 50, 33.33};

namespace ab {
// Two political tables on the worksheet, one for each contribution line of the tax form.
inline constexpr std::array<double, 3> political = {0, 200, 1100};
constexpr BracketChart politicalChart{"line46_chart1_col", "AB428 line6003", {political, politicalRates, 2300}};
constexpr BracketChart politicalChart2{"line46_chart2_col", "AB428 line6004", {political, politicalRates, 2300}};
}  // namespace ab
namespace bc {
inline constexpr std::array<double, 5> bounds = {0, 35716, 71433, 82014, 99588};
inline constexpr std::array<double, 5> rates = {5.06, 7.7, 10.5, 12.29, 14.7};
constexpr BracketChart tax{"col", "line30", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 100, 550};
constexpr BracketChart politicalChart{"line62_col", "BC428 line6040", {political, politicalRates, 1150}};
}  // namespace bc
namespace mb {
inline constexpr std::array<double, 3> bounds = {0, 31000, 67000};
inline constexpr std::array<double, 3> rates = {10.8, 12.75, 17.4};
constexpr BracketChart tax{"col", "line32", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 400, 750};
constexpr BracketChart politicalChart{"line52_col", "MB428 line6140", {political, politicalRates, 1275}};
}  // namespace mb
namespace nb {
inline constexpr std::array<double, 4> bounds = {0, 35707, 71415, 116105};
inline constexpr std::array<double, 4> rates = {9.65, 14.5, 16, 17};
constexpr BracketChart tax{"col", "line29", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 200, 550};
constexpr BracketChart politicalChart{"line72_col", "NB428 line6155", {political, politicalRates, 1075}};
}  // namespace nb
namespace nl {
inline constexpr std::array<double, 3> bounds = {0, 31061, 62121};
inline constexpr std::array<double, 3> rates = {7.7, 12.8, 15.5};
constexpr BracketChart tax{"col", "line30", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 100, 550};
constexpr BracketChart politicalChart{"line52_col", "NL428 line6175", {political, politicalRates, 1150}};
}  // namespace nl
namespace ns {
inline constexpr std::array<double, 4> bounds = {0, 29590, 59180, 93000};
inline constexpr std::array<double, 4> rates = {8.79, 14.95, 16.67, 17.5};
constexpr BracketChart tax{"col", "line31", {bounds, rates}};
}  // namespace ns
namespace nt {
inline constexpr std::array<double, 4> bounds = {0, 36885, 73772, 119936};
inline constexpr std::array<double, 4> rates = {5.9, 8.6, 12.2, 14.05};
constexpr BracketChart tax{"col", "line29", {bounds, rates}};
// One band: 100 plus half the contributions above 100, up to 900.
inline constexpr std::array<double, 1> political = {100};
inline constexpr std::array<double, 1> politicalRate = {50};
constexpr BracketChart politicalChart{"line51_", "NT428 line6255", {political, politicalRate, 900}, 100};
}  // namespace nt
namespace nu {
inline constexpr std::array<double, 4> bounds = {0, 38832, 77664, 126264};
inline constexpr std::array<double, 4> rates = {4, 7, 9, 11.5};
constexpr BracketChart tax{"col", "line30", {bounds, rates}};
constexpr BracketChart politicalChart{"line16_", "NU479 line6391", {nt::political, nt::politicalRate, 900}, 100};
}  // namespace nu
namespace on {
inline constexpr std::array<double, 3> bounds = {0, 36848, 73698};
inline constexpr std::array<double, 3> rates = {6.05, 9.15, 11.16};
constexpr BracketChart tax{"col", "line30", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 372, 1240};
constexpr BracketChart politicalChart{"line30_col", "ON479 line6310", {political, politicalRates, 2821}};
}  // namespace on
namespace pe {
inline constexpr std::array<double, 3> bounds = {0, 31984, 63969};
inline constexpr std::array<double, 3> rates = {9.8, 13.8, 16.7};
constexpr BracketChart tax{"col", "line31", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 100, 550};
constexpr BracketChart politicalChart{"line76_col", "PE428 line6338", {political, politicalRates, 1150}};
}  // namespace pe

namespace sk {
inline constexpr std::array<double, 3> bounds = {0, 40113, 114610};
inline constexpr std::array<double, 3> rates = {11, 13, 15};
constexpr BracketChart tax{"col", "line32", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 400, 750};
constexpr BracketChart politicalChart{"line58_col", "SK428 line6368", {political, politicalRates, 1275}};
}  // namespace sk
namespace yt {
inline constexpr std::array<double, 4> bounds = {0, 40726, 81452, 126264};
inline constexpr std::array<double, 4> rates = {7.04, 9.68, 11.44, 12.76};
constexpr BracketChart tax{"col", "line34", {bounds, rates}};
inline constexpr std::array<double, 3> political = {0, 100, 550};
constexpr BracketChart politicalChart{"line2_col", "YT479 line6385", {political, politicalRates, 1150}};
// Most credit amounts are the federal ones of Schedule 1, unchanged.
constexpr CreditCopy federalCopies[] = {
    {"line5808", "S1 line301"}, {"line5812", "S1 line303"}, {"line5816", "S1 line305"}, {"line5825", "S1 line367"},
    {"line5820", "S1 line306"}, {"line5834", "S1 line363"}, {"line5835", "S1 line364"}, {"line5838", "S1 line365"},
    {"line5836", "S1 line314"}, {"line5840", "S1 line315"}, {"line5844", "S1 line316"}, {"line5848", "S1 line318"},
};
}  // namespace yt

template <const BracketChart& chart>
constexpr ProvincialChart chartOf(double maximum = 0) {
    return {&chart, &addBracketChart<chart>, maximum};
}

// Row by row: the tax form (basic personal amount, spouse base and cap,
// dependant cap, pension cap, disability amount and cap, medical threshold,
// credit-rate field, donations, own credit lines, charts and shares), the worksheet
// (age amount and threshold, dependant base, supplement and care threshold,
// dividend rates, political chart), the spouse schedule's decimals and the tuition
// schedule's monthly amounts and transfer limit.
const ProvinceFigures table[] = {
    // Alberta: one flat rate of 10 %, no caps on the spouse and dependant amounts,
    // the dependant amount on the tax form, donations in three bands on the worksheet.
    {"AB",
     {16775, 16775, 0, 0, 1292, 12940, 22650, 0.03, 2168, "line24", 0, nullptr, nullptr, 0.21, 2,
      {"line5833"}, {}, "line30", "line32", 0.35, 0.35, false, "line28", "line29", 10, true, true,
      false, nullptr, {}, {37, nullptr, 0.35}},
     {4675, 34799, true, 0, 9710, 2648, 0.10, 0.035, chartOf<ab::politicalChart>(1000), {}, {1, 1, 3, 3},
      chartOf<ab::politicalChart2>(1000)},
     {0, "line5", "line6", "line7", "line9", {}, true},
     {196, 652, 5000}},
    {"BC",
     {9373, 8829, 8026, 8026, 1000, 7030, 11131, 0.03, 1949, "line24", 2, "line26", "line27", 0.147, 2,
      {"line5833"}, chartOf<bc::tax>(), "line38", "line40", 0, 0.337, true, nullptr, nullptr, 0,
      false, false, false, nullptr, {}, {45, "line117", 0.337, true}},
     {4203, 31288, true, 8829, 4101, 2381, 0.11, 0.042, chartOf<bc::politicalChart>(500), {}, {2, 3, 2, 3}},
     {0},
     {60, 200, 5000}},
    {"MB",
     {8134, 8134, 0, 0, 1000, 6180, 9785, 0.03, 1728, "line26", 1, "line28", "line29", 0.174, 2,
      {"line5833", "line5838", "line6147"}, chartOf<mb::tax>(), "line40", "line42", 0.5, 0.5, false, nullptr, nullptr, 0,
      false, false, false, nullptr, {}, {47, nullptr, 0.5}},
     {3728, 27749, true, 8134, 3605, 2112, 0.11, 0.025, chartOf<mb::politicalChart>(650), {}, {1, 1, 2, 2}},
     {0, "line5", "line6", "line7", "line9", {}, false, true},
     {120, 400, 5000}},
    {"NB",
     {8605, 8038, 7307, 7307, 1000, 6966, 11030, 0.03, 1947, "line23", 2, "line25", "line26", 0.1795, 0,
      {}, chartOf<nb::tax>(), "line37", "line39", 0.57, 0.57},
     {4202, 31280, false, 8038, 4064, 2380, 0.12, 0.053, chartOf<nb::politicalChart>(500),
      {"line57_line1", "line57_line2", "line57_line3", "line57_line4", "line6156_line1", "line6156_line2"}, {}},
     {0},
     {120, 400, 5000}},
    {"NL",
     {7778, 6992, 6356, 6356, 1000, 5249, 7719, 0.03, 1694, "line24", 1, "line26", "line27", 0.155, 2,
      {"line5833"}, chartOf<nl::tax>(), "line38", "line40", 0.513, 0.513, false, nullptr, nullptr, 0,
      false, false, false, nullptr, {}, {45, "line117", 0.513}},
     {3655, 27209, false, 6992, 2470, 2099, 0.0975, 0.05, chartOf<nl::politicalChart>(500),
      {"line6186_line1", "line6186_line2", "line6186_line3"}, {}},
     {0},
     {60, 200, 5000}},
    {"NS",
     {7981, 7456, 6778, 6778, 1104, 4738, 7984, 0.03, 1637, "line25", 2, "line27", "line28", 0.175, 2,
      {"line5823", "line5849"}, chartOf<ns::tax>(), "line39", "line41", 0.575, 0.575, false, nullptr, nullptr, 0, false, false, false, nullptr, {},
      {46, "line117", 0.575}},
     {3897, 29010, false, 7456, 3246, 2207, 0.0885, 0.077, {}, {}, {}},
     {0},
     {60, 200, 5000}},
    {"NT",
     {12664, 12664, 0, 0, 1000, 10270, 14468, 0.03, 2011, "line23", 1, "line25", "line26", 0.1405, 2,
      {}, chartOf<nt::tax>(), "line37", "line39", 0.45, 0.45, false, nullptr, nullptr, 0,
      false, false, false, nullptr, {}, {44, "line117", 0.45}},
     {6195, 32312, true, 12664, 4198, 2459, 0.115, 0.06, chartOf<nt::politicalChart>(500), {}, {2, 2, 2, 3}},
     {0},
     {120, 400, 5000}},
    {"NU",
     {11644, 11644, 0, 0, 0, 11644, 15842, 0.03, 2011, "line24", -1, "line26", "line27", 0.115, 2,
      {"line5823"}, chartOf<nu::tax>(), "line38", "line40", 0.45, 0.45, false, nullptr, nullptr, 0,
      false, false, false, nullptr, {}, {45, "line117", 0.45}},
     {8733, 32312, true, 11644, 4198, 2459, 0.062, 0.04, chartOf<nu::politicalChart>(500), {}, {2, 2, 2, 3}},
     {0, "line6", "line7", "line8", "line10", {{{"line5900", "line5823"}}}},
     {120, 400, 5000, 20, 65}},
    {"ON",
     {8881, 8295, 7541, 7541, 1228, 7175, 11360, 0.03, 2010, "line24", 2, "line26", "line27", 0.1116, 2,
      {"line5833"}, chartOf<on::tax>(), "line38", "line40", 0.385, 0.4033, false, nullptr, nullptr, 0,
      false, false, false, nullptr, {}, {45, "line95", 0.4033}},
     {4336, 32280, false, 8295, 4185, 2451, 0.074, 0.0513, chartOf<on::politicalChart>(1240), {}, {}},
     {0},
     {143, 478, 6141}},
    {"PE",
     {7708, 7201, 6546, 6294, 1000, 6890, 10909, 0.03, 1678, "line25", 1, "line27", "line28", 0.167, 2,
      {"line5823", "line5850"}, chartOf<pe::tax>(), "line39", "line41", 0.575, 0.575, false, nullptr, nullptr, 0, false, false, false, nullptr, {},
      {46, "line117", 0.575}},
     {3764, 28019, true, 6923, 4019, 2354, 0.105, 0.032, chartOf<pe::politicalChart>(500), {}, {}},
     {-1},
     {120, 400, 5000}},
    // Saskatchewan: its own credits for children, seniors and an entered amount;
    // the farm and small business credit before the split-income tax.
    {"SK",
     {13269, 14596, 13269, 13269, 1000, 8395, 16790, 0.03, 2011, "line26", 0, "line28", "line29", 0.15, 2,
      {"line5821", "line5822", "line5879"}, chartOf<sk::tax>(), "line40", "line44", 0.5, 0.5, false, nullptr, nullptr,
      0, false, false, true, "line42", {}, {49, nullptr, 0.5}},
     {4340, 32312, true, 14596, 8395, 2459, 0.11, 0.06, chartOf<sk::politicalChart>(650), {}, {1, 1, 2, 2}},
     {0, "line7", "line8", "line9", "line11", {{{"line5901", "line5821"}, {"line5903", "line5822"}}}},
     {120, 400, 5000}},
    // Yukon: the spouse schedule's caps are the federal age and disability amounts.
    {"YT",
     {10320, 0, 0, 0, 0, 7196, 11394, 0.03, 2011, "line28", 2, "line30", "line31", 0.1276, 2,
      {"line5825", "line5833", "line5834", "line5835", "line5838"}, chartOf<yt::tax>(), "line42", "line44", 0.44, 0.44,
      true, nullptr, nullptr, 0, false, false, true, nullptr, yt::federalCopies, {49, "line117", 0.44}},
     {6408, 0, false, 0, 0, 0, 0.11, 0.0445, chartOf<yt::politicalChart>(500), {}, {1, 1, 1, 1}, {}, false},
     {0, "line6", "line7", "line8", "line10", {{{"line5904", "line361", "S2", false}}}},
     {120, 400, 5000, 20, 65}},
};

}  // namespace

namespace {
double lowestPercent(const TaxFormFigures& f) { return f.tax.chart ? f.tax.chart->figures.ratesPercent[0] : f.flatPercent; }
}  // namespace

double lowestRate(const TaxFormFigures& f) { return lowestPercent(f) / 100; }
std::string lowestRateText(const TaxFormFigures& f) { return year::figureText(lowestPercent(f)); }

const ProvinceFigures* provinceFigures(std::string_view code) {
    for (const ProvinceFigures& p : table)
        if (code == p.code) return &p;
    return nullptr;
}

const ProvinceFigures& figuresOf(std::string_view code) {
    if (const ProvinceFigures* p = provinceFigures(code)) return *p;
    reportFault("no figures for province " + std::string(code));
    return table[0];
}

}  // namespace qm
