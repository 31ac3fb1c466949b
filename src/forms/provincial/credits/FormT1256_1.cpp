#include "forms/provincial/credits/FormT1256_1.h"
namespace qm {

namespace {
constexpr const char* startUp[] = {"line6"};
}  // namespace

// Line 6093 and line 1 within 45,000 a year, limited by the Manitoba tax left
// after the T1256 credit (MB428 line 59) and by a lower claim entered on line
// 6_1; line 6 goes to MB428 line 6092. Nothing is carried back.
const CarryBackTerms FormT1256_1::terms = {
    .province = "MB",
    .credit = "line6093",
    .second = "line1",
    .startUp = startUp,
    .taxForm = "MB428",
    .taxLine = "line59",
    .annualCap = 45000,
    .claimEntry = true,
    .claimCap = 45000,
    .creditCap = 135000,
    .creditMessage = "Can't be more than $135,000.00.",
};

}  // namespace qm
