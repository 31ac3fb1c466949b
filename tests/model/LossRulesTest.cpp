// The rules of losses of other years that the T1, Schedule 3, the filing file,
// the review and carry-forward share: what a claim counts for, what a line takes
// of its kinds, and line 252's parts in whole dollars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/LossClaims.h"

namespace {

using qm::Line252Parts;

void expectParts(const Line252Parts& actual, const Line252Parts& expected) {
    EXPECT_DOUBLE_EQ(actual.nonCapital, expected.nonCapital);
    EXPECT_DOUBLE_EQ(actual.restrictFarm, expected.restrictFarm);
    EXPECT_DOUBLE_EQ(actual.farm, expected.farm);
}

}  // namespace

// Each claim up to its balance (and up to an income that limits its kind, as
// farming income limits restricted farm losses), then the claims counted taken
// in their order up to the room.
TEST(LossRules, ClaimsCountUpToTheirBalancesAndAreTakenInOrderUpToTheRoom) {
    const std::vector<double> claims = {qm::lossClaimed({20000, 50000}), qm::lossClaimed({5000, 4000}, 2000.50),
                                        qm::lossClaimed({15000, 15000})};  // claim, balance
    EXPECT_EQ(claims, (std::vector<double>{20000, 2000.50, 15000}));
    struct Case {
        double room;
        std::vector<double> taken;
    } cases[] = {
        {50000, {20000, 2000.50, 15000}}, {37000.50, {20000, 2000.50, 15000}}, {30000, {20000, 2000.50, 7999.50}},
        {21000, {20000, 1000, 0}},        {12000, {12000, 0, 0}},              {0, {0, 0, 0}},
        {-500, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(qm::takenInOrder(claims, c.room), c.taken);
    }
    // An income nil or a loss counts none of the claim; a claim above a fallen
    // balance counts the balance.
    EXPECT_DOUBLE_EQ(qm::lossClaimed({5000, 5000}, -300), 0);
    EXPECT_DOUBLE_EQ(qm::lossClaimed({800, 100}), 100);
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

// The table of the loss lines is whole: every line and kind has the words a
// review row names it by, and a line with its own room says why it holds there.
// Each kind is taken by its line and kept its years, a kind no line takes is
// refused, and the lines held at a taxable income of nil share it in the order
// of the deductions, as written out here.
TEST(LossRules, EveryLossLineHasItsKindsRoomAndWords) {
    auto filled = [](const char* text) { return text != nullptr && *text != '\0'; };
    EXPECT_TRUE(filled(qm::downToNilWords));
    for (const qm::LossLine& line : qm::lossLines()) {
        SCOPED_TRACE(line.line);
        EXPECT_TRUE(filled(line.form) && filled(line.line));
        EXPECT_TRUE(filled(line.losses));
        EXPECT_TRUE(filled(line.where));
        EXPECT_EQ(line.slips.empty(), !filled(line.slipWords));
        if (line.room.form) {
            EXPECT_TRUE(filled(line.room.field) && filled(line.room.words));
        }
        // Without a room of its own, a line stops at taxable income of nil.
        EXPECT_TRUE(line.room.form || line.downToNil);
        ASSERT_FALSE(line.kinds.empty());
        for (const qm::LossLine::Kind& kind : line.kinds) EXPECT_TRUE(filled(kind.words)) << kind.prefix;
    }
    // Each kind: the line that takes it, whether that line stops at a taxable
    // income of nil, and the years, pools or periods LOSS keeps of it.
    struct Kind {
        const char* prefix;
        const char* line;
        bool downToNil;
        std::vector<std::string> balances;
    };
    auto years = [](const char* prefix, int count) {
        std::vector<std::string> fields;
        for (int i = 1; i <= count; ++i) fields.push_back(std::string(prefix) + "_amount" + std::to_string(i));
        return fields;
    };
    const Kind kinds[] = {
        {"limit", "line251", true, {"limit_amount8687", "limit_amount1"}},
        {"nonCapital", "line252", true, years("nonCapital", 7)},
        {"restrictFarm", "line252", true, years("restrictFarm", 10)},
        {"farm", "line252", true, years("farm", 10)},
        {"capital", "line253", false, years("capital", 5)},
        {"personal", "lpp_losses", false, years("personal", 7)},
    };
    std::size_t kindsInTable = 0;
    for (const qm::LossLine& line : qm::lossLines()) kindsInTable += line.kinds.size();
    EXPECT_EQ(kindsInTable, std::size(kinds));
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.prefix);
        const qm::LossLine& line = qm::lossLineOf(k.prefix);
        EXPECT_STREQ(line.line, k.line);
        EXPECT_EQ(line.downToNil, k.downToNil);
        EXPECT_STREQ(qm::lossKindOf(k.prefix).prefix, k.prefix);
        EXPECT_EQ(qm::lossBalances(k.prefix), k.balances);
    }
    EXPECT_THROW(qm::lossLineOf("unknown"), std::out_of_range);
    // Line 253 before line 251: what it takes below nil is a non-capital loss
    // of the year; what lines 251 and 252 would take there is lost.
    const std::vector<std::string> order(qm::deductionsInOrder().begin(), qm::deductionsInOrder().end());
    EXPECT_EQ(order, (std::vector<std::string>{"line244", "line248", "line249", "line250", "line255", "line256",
                                               "line253", "line251", "line254", "line252"}));
}
