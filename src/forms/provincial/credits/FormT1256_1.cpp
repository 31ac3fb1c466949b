#include "forms/provincial/credits/FormT1256_1.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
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
    .annualCap = own.t1256_1Line4Cap,
    .claimEntry = true,
    .claimCap = own.t1256_1Line6Cap,
    .creditCap = own.t1256_1Line6093Cap,
};

}  // namespace qm
