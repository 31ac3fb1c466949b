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

#include "forms/federal/LossClaims.h"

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
// The kinds stand in the order LOSS declares them, each taken by its line in
// that line's order and kept its years, pools or periods; a kind no line takes
// is refused, and the lines held at a taxable income of nil share it in the
// order of the deductions, as written out here.
TEST(LossRules, EveryLossLineHasItsKindsRoomAndWords) {
    using Kept = qm::LossLine::Kept;
    auto filled = [](const char* text) { return text != nullptr && *text != '\0'; };
    EXPECT_TRUE(filled(qm::downToNilWords));
    for (const qm::LossLine& line : qm::lossLines()) {
        SCOPED_TRACE(line.line);
        EXPECT_TRUE(filled(line.form) && filled(line.line));
        EXPECT_TRUE(filled(line.losses));
        EXPECT_TRUE(filled(line.where));
        EXPECT_EQ(line.slips.empty(), !filled(line.slipWords));
        if (line.room) {
            EXPECT_TRUE(filled(line.room->form) && filled(line.room->field) && filled(line.room->words));
        }
        for (const qm::LossLine::Kind& kind : line.kinds) EXPECT_TRUE(filled(kind.words)) << kind.prefix;
    }
    // Each kind, in the order of LOSS: the line that takes it, whether that
    // line stops at a taxable income of nil, the years, pools or periods LOSS
    // keeps of it and how, the words refusing a claim above its total, and the
    // section of T1A whose loss goes on to its newest year or period.
    struct Kind {
        const char* prefix;
        const char* line;
        bool downToNil;
        std::vector<std::string> balances;
        Kept kept;
        const char* cap;
        const char* t1aResult;
    };
    auto years = [](const char* prefix, int count) {
        std::vector<std::string> fields;
        for (int i = 1; i <= count; ++i) fields.push_back(std::string(prefix) + "_amount" + std::to_string(i));
        return fields;
    };
    const std::string cap = "You can't claim more than the total ";
    const Kind kinds[] = {
        {"limit", "line251", true, {"limit_amount8687", "limit_amount1"}, Kept::inPools, "limited partnership losses",
         nullptr},
        {"restrictFarm", "line252", true, years("restrictFarm", 10), Kept::byYear, "restricted farm losses",
         "sectionV_result"},
        {"farm", "line252", true, years("farm", 10), Kept::byYear, "farm or fishing losses", "sectionII_result"},
        {"nonCapital", "line252", true, years("nonCapital", 7), Kept::byYear, "non-capital losses", "sectionI_result"},
        {"capital", "line253", false, years("capital", 5), Kept::byPeriod, "net capital losses", "sectionIII_result"},
        {"personal", "lpp_losses", false, years("personal", 7), Kept::byYear, "listed-personal-property losses",
         "sectionIV_result"},
    };
    const std::vector<qm::LossLine::Kind>& table = qm::lossKinds();
    ASSERT_EQ(table.size(), std::size(kinds));
    std::size_t kindsOnLines = 0;
    for (const qm::LossLine& line : qm::lossLines()) kindsOnLines += line.kinds.size();
    EXPECT_EQ(kindsOnLines, std::size(kinds));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Kind& k = kinds[i];
        const qm::LossLine::Kind& kind = table[i];
        SCOPED_TRACE(k.prefix);
        EXPECT_STREQ(kind.prefix, k.prefix);
        EXPECT_EQ(&qm::lossKindOf(k.prefix), &kind);
        const qm::LossLine& line = qm::lossLineOf(k.prefix);
        EXPECT_STREQ(line.line, k.line);
        EXPECT_EQ(line.downToNil(), k.downToNil);
        EXPECT_EQ(kind.balances, k.balances);
        EXPECT_EQ(kind.total, std::string(k.prefix) + "_total");
        EXPECT_EQ(kind.claim, std::string(k.prefix) + "_thisyear");
        EXPECT_EQ(kind.claimCap, cap + k.cap + " from other years.");
        EXPECT_EQ(kind.kept, k.kept);
        EXPECT_EQ(kind.t1aResult == nullptr, k.t1aResult == nullptr);
        if (k.t1aResult) {
            EXPECT_STREQ(kind.t1aResult, k.t1aResult);
        }
        EXPECT_EQ(kind.periods.size(), k.kept == Kept::byPeriod ? k.balances.size() : 0u);
    }
    // Line 252 takes its kinds in their own order: non-capital losses first.
    std::vector<std::string> line252;
    for (const qm::LossLine::Kind& kind : qm::lossLineOf("farm").kinds) line252.push_back(kind.prefix);
    EXPECT_EQ(line252, (std::vector<std::string>{"nonCapital", "restrictFarm", "farm"}));
    EXPECT_THROW(qm::lossLineOf("unknown"), std::out_of_range);
    EXPECT_THROW(qm::lossKindOf("unknown"), std::out_of_range);
    // Line 253 before line 251: what it takes below nil is a non-capital loss
    // of the year; what lines 251 and 252 would take there is lost.
    const std::vector<std::string> order(qm::deductionsInOrder().begin(), qm::deductionsInOrder().end());
    EXPECT_EQ(order, (std::vector<std::string>{"line244", "line248", "line249", "line250", "line255", "line256",
                                               "line253", "line251", "line254", "line252"}));
}

// The five periods of net capital losses, each with its inclusion rate: what a
// loss as incurred is worth at the current rate of one half, what is taken of
// it back as incurred, and its full amount. The period of 2000 goes at the
// person's own rate, and is worth nothing while that is not known.
TEST(LossRules, NetCapitalLossesGoByTheInclusionRateOfTheirPeriod) {
    const std::vector<qm::LossLine::Period>& periods = qm::capitalPeriods();
    ASSERT_EQ(periods.size(), 5u);
    using qm::RatePeriod;
    struct Case {
        const char* incurred;
        const char* converted;
        RatePeriod rate;
        double worth;  // of 1,200.00 as incurred, at the current rate (2000: at 72%)
        double full;   // of 1,200.00 as incurred
    } cases[] = {
        {"capital_amount1_1", "capital_amount1", RatePeriod::before1988, 1200, 2400},
        {"capital_amount2_1", "capital_amount2", RatePeriod::of1988And1989, 900, 1800},
        {"capital_amount3_1", "capital_amount3", RatePeriod::of1990To1999, 800, 1600},
        {"capital_amount4_1", "capital_amount4", RatePeriod::of2000, 1200 / 1.44, 1200 / 0.72},
        {"capital_amount5_1", "capital_amount5", RatePeriod::after2000, 1200, 2400},
    };
    for (std::size_t i = 0; i < periods.size(); ++i) {
        SCOPED_TRACE(cases[i].incurred);
        const qm::LossLine::Period& p = periods[i];
        EXPECT_EQ(p.incurred, cases[i].incurred);
        EXPECT_EQ(p.converted, cases[i].converted);
        EXPECT_EQ(p.rate, cases[i].rate);
        EXPECT_NEAR(p.toConverted(1200, 0.72), cases[i].worth, 1e-9);
        EXPECT_NEAR(p.toIncurred(cases[i].worth, 0.72), 1200, 1e-9);
        EXPECT_NEAR(p.toFull(1200, 0.72), cases[i].full, 1e-9);
    }
    EXPECT_EQ(qm::period2000().incurred, "capital_amount4_1");
    EXPECT_DOUBLE_EQ(qm::period2000().toConverted(1200, 0), 0);
    EXPECT_DOUBLE_EQ(qm::period2000().toFull(1200, 0), 0);
    EXPECT_DOUBLE_EQ(periods[1].toConverted(1200, 0), 900);
}
