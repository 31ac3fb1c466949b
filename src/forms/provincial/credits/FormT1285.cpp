#include "forms/provincial/credits/FormT1285.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::ns::row.own;  // the figures of the province's own lines
constexpr const char* startUp[] = {"line6220", "line3", "line6", "line6225", "line6226", "line6227"};
constexpr CarryBackLine carryBacks[] = {
    {"line6225", own.t1285CarryBackCap, "Total cannot be more than line 9. Line 6225 cannot be more than ", "."},
    {"line6226", own.t1285CarryBackCap, "Total cannot be more than line 9. Line 6226 cannot be more than ", "."},
    {"line6227", own.t1285CarryBackCap, "Total cannot be more than line 9. Line 6227 cannot be more than ", "."},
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
    .annualCap = own.t1285Line4Cap,
    .carryBacks = carryBacks,
};

}  // namespace qm
