#include "forms/provincial/credits/FormT1297.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::nl::row.own;  // the figures of the province's own lines
constexpr const char* startUp[] = {"line6"};
constexpr CarryBackLine carryBacks[] = {
    {"line6183", own.t1297CarryBackCap, "Total can't be more than line 9. Line 6183 can't be more than "},
    {"line6184", own.t1297CarryBackCap, "Total can't be more than line 9. Line 6184 can't be more than "},
    {"line6185", own.t1297CarryBackCap, "Total can't be more than line 9. Line 6185 can't be more than "},
};
}  // namespace

// Line 6174 and line 2 within 50,000 a year, limited by the Newfoundland and
// Labrador tax of NL428 line 57 and by a lower claim entered on line 6_1; line 6
// goes to NL428 line 58.
const CarryBackTerms FormT1297::terms = {
    .province = "NL",
    .credit = "line6174",
    .second = "line2",
    .startUp = startUp,
    .taxForm = "NL428",
    .taxLine = "line57",
    .annualCap = own.t1297Line4Cap,
    .carryBacks = carryBacks,
    .claimEntry = true,
};

}  // namespace qm
