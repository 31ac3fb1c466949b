#include "forms/provincial/credits/FormT1256.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
constexpr const char* startUp[] = {"line6"};
constexpr CarryBackLine carryBacks[] = {
    {"line6847", own.t1256CarryBackCap, "Total can't be more than line 9. Line 6847 can't be more than "},
    {"line6848", own.t1256CarryBackCap, "Total can't be more than line 9. Line 6848 can't be more than "},
    {"line6849", own.t1256CarryBackCap, "Total can't be more than line 9. Line 6849 can't be more than "},
};
}  // namespace

// Line 6846 and line 1 within 9,000 a year, limited by the Manitoba tax of
// MB428 line 57 and by a lower claim entered on line 6_1; line 6 goes to MB428 line 6085.
const CarryBackTerms FormT1256::terms = {
    .province = "MB",
    .credit = "line6846",
    .second = "line1",
    .startUp = startUp,
    .taxForm = "MB428",
    .taxLine = "line57",
    .annualCap = own.t1256Line4Cap,
    .carryBacks = carryBacks,
    .claimEntry = true,
    .claimCap = own.t1256Line6Cap,
    .creditCap = own.t1256Line6846Cap,
};

}  // namespace qm
