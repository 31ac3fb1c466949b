#include "forms/provincial/credits/FormT1285.h"
namespace qm {

namespace {
constexpr const char* startUp[] = {"line6220", "line3", "line6", "line6225", "line6226", "line6227"};
constexpr CarryBackLine carryBacks[] = {
    {"line6225", 15000, "Total cannot be more than line 9. Line 6225 cannot be more than $15,000.00."},
    {"line6226", 15000, "Total cannot be more than line 9. Line 6226 cannot be more than $15,000.00."},
    {"line6227", 15000, "Total cannot be more than line 9. Line 6227 cannot be more than $15,000.00."},
};
}  // namespace

// Line 6220 and line 2 within 15,000 a year, limited by the Nova Scotia tax of
// NS428 line 76; line 6 goes to NS428 line 81.
const CarryBackTerms FormT1285::terms = {
    .province = "NS",
    .credit = "line6220",
    .second = "line2",
    .startUp = startUp,
    .taxForm = "NS428",
    .taxLine = "line76",
    .annualCap = 15000,
    .carryBacks = carryBacks,
};

}  // namespace qm
