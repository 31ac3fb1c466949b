#include "forms/provincial/credits/FormT1256.h"
namespace qm {

namespace {
constexpr const char* startUp[] = {"line6"};
constexpr CarryBackLine carryBacks[] = {
    {"line6847", 9000, "Total can't be more than line 9. Line 6847 can't be more than $9,000.00"},
    {"line6848", 9000, "Total can't be more than line 9. Line 6848 can't be more than $9,000.00"},
    {"line6849", 9000, "Total can't be more than line 9. Line 6849 can't be more than $9,000.00"},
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
    .annualCap = 9000,
    .carryBacks = carryBacks,
    .claimEntry = true,
    .claimCap = 9000,
    .creditCap = 9000,
    .creditMessage = "Can't be more than $9,000.00.",
};

}  // namespace qm
