#include "forms/provincial/credits/FormT1272.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::nl::row.own;  // the figures of the province's own lines
constexpr const char* startUp[] = {"line6177", "line6"};
constexpr const char* message = "Total can't be more than line 9.";
constexpr CarryBackLine carryBacks[] = {{"line6178", 0, message}, {"line6179", 0, message}, {"line6180", 0, message}};
}  // namespace

// Line 6177, for an adult, and line 2 within 50,000 a year, limited by the
// Newfoundland and Labrador tax of NL428 line 55; line 6 goes to NL428 line 56.
// Printed when a credit is claimed.
const CarryBackTerms FormT1272::terms = {
    .province = "NL",
    .credit = "line6177",
    .second = "line2",
    .startUp = startUp,
    .taxForm = "NL428",
    .taxLine = "line55",
    .annualCap = own.t1272Line4Cap,
    .carryBacks = carryBacks,
    .adultsOnly = true,
    .printKey = "line6",
    .printBeforeSetUp = true,
};

}  // namespace qm
