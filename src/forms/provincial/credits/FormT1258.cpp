#include "forms/provincial/credits/FormT1258.h"
namespace qm {

namespace {
constexpr const char* startUp[] = {"line6169", "line3", "line6", "line6170", "line6171", "line6172"};
constexpr CarryBackLine carryBacks[] = {
    {"line6170", 24000, "Total cannot be more than line 9. Line 6170 cannot be more than $24,000.00."},
    {"line6171", 24000, "Total cannot be more than line 9. Line 6171 cannot be more than $24,000.00."},
    {"line6172", 15000, "Total cannot be more than line 9. Line 6172 cannot be more than $15,000.00."},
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
    .annualCap = 75000,
    .carryBacks = carryBacks,
};

}  // namespace qm
