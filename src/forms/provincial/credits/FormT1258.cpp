#include "forms/provincial/credits/FormT1258.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::nb::row.own;  // the figures of the province's own lines
constexpr const char* startUp[] = {"line6169", "line3", "line6", "line6170", "line6171", "line6172"};
constexpr CarryBackLine carryBacks[] = {
    {"line6170", own.t1258Line6170Cap, "Total cannot be more than line 9. Line 6170 cannot be more than ", "."},
    {"line6171", own.t1258Line6171Cap, "Total cannot be more than line 9. Line 6171 cannot be more than ", "."},
    {"line6172", own.t1258Line6172Cap, "Total cannot be more than line 9. Line 6172 cannot be more than ", "."},
};
}  // namespace

// Line 6169 and line 2 within 75,000 a year, limited by the New Brunswick tax of
// NB428 line 75; line 6 goes to NB428 line 76.
const CarryBackTerms FormT1258::terms = {
    .province = "NB",
    .credit = "line6169",
    .second = "line2",
    .startUp = startUp,
    .taxForm = "NB428",
    .taxLine = "line75",
    .annualCap = own.t1258Line4Cap,
    .carryBacks = carryBacks,
};

}  // namespace qm
