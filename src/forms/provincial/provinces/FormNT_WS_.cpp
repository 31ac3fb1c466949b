#include "forms/provincial/provinces/FormNT_WS_.h"

#include <array>

#include "forms/BracketChart.h"

namespace qm {

namespace {

// The cost of living credit on the adjusted net income of NT479: 2.6 % of the
// first 12,000, 1.25 % up to 48,000, 1 % above.
inline constexpr std::array<double, 3> bounds = {0, 12000, 48000};
inline constexpr std::array<double, 3> rates = {2.6, 1.25, 1};
constexpr BracketChart costOfLiving{"line6250_col", "NT479 line5", {bounds, rates}};

}  // namespace

// The table's results, which NT479 reads, exist from start-up.
void FormNT_WS_::add_own_public_fields() {
    pageNum = 3;
    for (int k = 1; k <= costOfLiving.columns(); ++k) new_field(costOfLiving.fieldName(k, 7), fieldTypeMoney);
}

void FormNT_WS_::add_own_internal_fields() {
    pageNum = 3;
    costOfLiving.declare(*this, false);
}

void FormNT_WS_s::add_own_srcs() { costOfLiving.link(*this); }

QM_PROVINCE_METHODS_BEGIN(FormNT_WS_, FormProvincialWS, "NT")
    addBracketChart<costOfLiving>(t);
QM_METHODS_END

}  // namespace qm
