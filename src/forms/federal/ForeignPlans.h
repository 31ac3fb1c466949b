// What the forms of contributions to foreign plans share: the pension
// adjustment's rate and yearly limit.
#pragma once

#include <string>

#include "forms/year2009/Year2009.h"

namespace qm::foreignPlans {

constexpr double adjustmentRate = year::foreignPlanAdjustmentRate;  // 18 % of the compensation
// The yearly limit of the adjustment, as its field shows it by default.
inline std::string adjustmentLimitText() { return year::figureText(year::foreignPlanAdjustmentLimit); }

}  // namespace qm::foreignPlans
