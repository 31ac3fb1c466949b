// What the forms of contributions to foreign plans share: the pension
// adjustment's rate and yearly limit.
#pragma once

namespace qm::foreignPlans {

constexpr double adjustmentRate = 0.18;            // 18 % of the compensation
inline constexpr char adjustmentLimitText[] = "22000";  // the yearly limit of the adjustment

}  // namespace qm::foreignPlans
