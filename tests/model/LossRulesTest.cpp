// The rules of losses of other years that the T1, the filing file, the review and
// carry-forward share: what line 252 takes of its three kinds, and its parts in
// whole dollars.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/LossClaims.h"

namespace {

using qm::Line252Parts;

void expectParts(const Line252Parts& actual, const Line252Parts& expected) {
    EXPECT_DOUBLE_EQ(actual.nonCapital, expected.nonCapital);
    EXPECT_DOUBLE_EQ(actual.restrictFarm, expected.restrictFarm);
    EXPECT_DOUBLE_EQ(actual.farm, expected.farm);
}

}  // namespace

// Each claim up to its balance, the restricted farm losses also up to farming
// income, then non-capital, restricted farm and farm losses taken in that order.
TEST(LossRules, Line252TakesItsKindsInOrderUpToTheRoom) {
    const Line252Parts claims =
        qm::line252Claims({20000, 50000}, {5000, 4000}, {15000, 15000}, 2000.50);  // claim, balance
    expectParts(claims, {20000, 2000.50, 15000});
    struct Case {
        double room;
        Line252Parts taken;
    } cases[] = {
        {50000, {20000, 2000.50, 15000}}, {37000.50, {20000, 2000.50, 15000}}, {30000, {20000, 2000.50, 7999.50}},
        {21000, {20000, 1000, 0}},        {12000, {12000, 0, 0}},              {0, {0, 0, 0}},
        {-500, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        expectParts(qm::line252Taken(claims, c.room), c.taken);
    }
    // Farming income nil or a loss: no restricted farm loss is counted.
    EXPECT_DOUBLE_EQ(qm::line252Claims({0, 0}, {5000, 5000}, {0, 0}, -300).restrictFarm, 0);
}

// The parts in whole dollars add up to their total rounded; a part already in
// whole dollars stays as it is, and none is above its cents rounded up.
TEST(LossRules, WholeDollarsAddUpToTheLineAndPassNoPartRoundedUp) {
    struct Case {
        Line252Parts cents;
        Line252Parts dollars;
    } cases[] = {
        {{1000, 0.25, 0.25}, {1000, 1, 0}},  // 1,000.50 is 1,001: the first of equal cents takes the dollar
        {{1000.30, 0, 0.40}, {1000, 0, 1}},  // the most cents take it
        {{1000.40, 0.40, 0}, {1001, 0, 0}},
        {{999.60, 300.40, 0}, {1000, 300, 0}},
        {{0.50, 0.50, 0.50}, {1, 1, 0}},
        {{30000, 0, 0}, {30000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cents.total());
        expectParts(qm::wholeDollars(c.cents), c.dollars);
    }
    std::mt19937 random(2009);
    std::uniform_int_distribution<int> cents(0, 500000);
    std::uniform_int_distribution<int> whole(0, 2);
    for (int i = 0; i < 2000; ++i) {
        double part[3];
        for (double& p : part) p = whole(random) == 0 ? std::floor(cents(random) / 100.0) : cents(random) / 100.0;
        const Line252Parts in{part[0], part[1], part[2]};
        const Line252Parts out = qm::wholeDollars(in);
        long long allCents = 0;
        for (double p : part) allCents += std::llround(p * 100);
        ASSERT_EQ(std::llround(out.total()), (allCents + 50) / 100) << in.total();
        const double got[3] = {out.nonCapital, out.restrictFarm, out.farm};
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(got[k], std::floor(part[k] + 1e-9)) << part[k];
            ASSERT_LE(got[k], std::ceil(part[k] - 1e-9)) << part[k];
        }
    }
}
