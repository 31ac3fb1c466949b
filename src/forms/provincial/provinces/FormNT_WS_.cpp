#include "forms/provincial/provinces/FormNT_WS_.h"

#include "forms/BracketChart.h"
#include "forms/year2009/ProvincialFigures.h"

namespace qm {

namespace {

// The cost of living credit on the adjusted net income of NT479.
constexpr BracketChart costOfLiving{"line6250_col", "NT479 line5",
                                    {year::nt::costOfLivingBounds, year::nt::costOfLivingRates}};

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
