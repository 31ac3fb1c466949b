#include "forms/federal/LossClaims.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "model/Access.h"
#include "platform/Rounding.h"

namespace qm {

double lossClaimed(const LossKind& kind, double upTo) {
    return std::max(0.0, std::min({kind.claim, kind.balance, upTo}));
}

std::vector<double> takenInOrder(const std::vector<double>& claims, double amount) {
    double left = std::max(0.0, amount);
    std::vector<double> taken;
    for (double claim : claims) {
        const double part = std::max(0.0, std::min(claim, left));
        left -= part;
        taken.push_back(part);
    }
    return taken;
}

// ---- The table

const char* const downToNilWords = "that brings your taxable income (line 260) to nil after your other deductions";

namespace {

// A kind whose fields on LOSS are its prefix followed by "_amount" and the number
// of each balance, "_total" and "_thisyear".
LossLine::Kind kindOf(const char* prefix, const char* words, std::vector<std::string> balances, const char* claimCap,
                      const char* t1aResult, const char* upTo = nullptr) {
    const std::string p(prefix);
    return {prefix, words, std::move(balances), p + "_total", p + "_thisyear", claimCap, t1aResult, upTo, {}};
}
std::vector<std::string> numbered(const char* prefix, int count) {
    std::vector<std::string> fields;
    for (int i = 1; i <= count; ++i) fields.push_back(std::string(prefix) + "_amount" + std::to_string(i));
    return fields;
}

// The net capital losses of five periods, each with the inclusion rate of its
// years: before 1988 and after 2000 one half, 1988 and 1989 two thirds, 1990 to
// 1999 three quarters, and 2000 the person's own.
LossLine::Kind capitalLosses() {
    LossLine::Kind kind = kindOf("capital", "net capital losses", numbered("capital", 5),
                                 "You can't claim more than the total net capital losses from other years.",
                                 "sectionIII_result");
    const int rates[][2] = {{1, 2}, {2, 3}, {3, 4}, {0, 0}, {1, 2}};
    for (std::size_t i = 0; i < kind.balances.size(); ++i)
        kind.periods.push_back({kind.balances[i] + "_1", kind.balances[i], rates[i][0], rates[i][1]});
    return kind;
}

}  // namespace

const std::vector<LossLine>& lossLines() {
    static const std::vector<LossLine> lines = {
        {"T1", "line251",
         {kindOf("limit", "limited partnership losses", {"limit_amount8687", "limit_amount1"},
                 "You can't claim more than the total limited partnership losses from other years.", nullptr)},
         {{"T5013", "box25"}, {"T5013A", "box25"}}, "box 25 of your T5013 and T5013A slips",
         {}, true, "limited partnership losses", "line 251 of form T1"},
        // Non-capital losses first, which are kept the fewest years; then
        // restricted farm losses, deductible only from farming income; then
        // farming or fishing losses. So what is not taken stays first with the
        // farming or fishing losses, then the restricted farm losses.
        {"T1", "line252",
         {kindOf("nonCapital", "non-capital losses", numbered("nonCapital", 7),
                 "You can't claim more than the total non-capital losses from other years.", "sectionI_result"),
          kindOf("restrictFarm", "restricted farm losses", numbered("restrictFarm", 10),
                 "You can't claim more than the total restricted farm losses from other years.", "sectionV_result",
                 "line141"),
          kindOf("farm", "farming or fishing losses", numbered("farm", 10),
                 "You can't claim more than the total farm or fishing losses from other years.", "sectionII_result")},
         {}, nullptr,
         {}, true, "non-capital, restricted farm and farming or fishing losses", "line 252 of form T1"},
        // Net capital losses, in five periods, are deducted only from the year's
        // taxable capital gains, and up to them even below a taxable income of
        // nil: that part joins the year's non-capital loss (T1A counts line 253).
        {"T1", "line253",
         {capitalLosses()},
         {}, nullptr,
         {"T1", "line127", false, "these losses are deducted only from your taxable capital gains (line 127)"}, false,
         "net capital losses", "line 253 of form T1"},
        // Listed-personal-property losses come off the year's gains on such
        // property, before they are income: within those gains they never bring
        // taxable income below nil.
        {"S3", "lpp_losses",
         {kindOf("personal", "listed personal property losses", numbered("personal", 7),
                 "You can't claim more than the total listed-personal-property losses from other years.",
                 "sectionIV_result")},
         {}, nullptr,
         {"S3", "eighth_gain", true, "these losses are deducted only from your gains on listed personal property"},
         false, "listed personal property losses", "form S3"},
    };
    return lines;
}

const std::vector<const char*>& deductionsInOrder() {
    static const std::vector<const char*> order = {"line244", "line248", "line249", "line250", "line255",
                                                   "line256", "line253", "line251", "line254", "line252"};
    return order;
}

const LossLine& lossLineOf(std::string_view kind) {
    for (const LossLine& l : lossLines())
        for (const LossLine::Kind& k : l.kinds)
            if (kind == k.prefix) return l;
    throw std::out_of_range("no line takes the losses " + std::string(kind));
}

const LossLine::Kind& lossKindOf(std::string_view kind) {
    for (const LossLine::Kind& k : lossLineOf(kind).kinds)
        if (kind == k.prefix) return k;
    throw std::out_of_range("no losses " + std::string(kind));
}

const std::vector<std::string>& lossBalances(std::string_view kind) { return lossKindOf(kind).balances; }

const std::vector<LossLine::Period>& capitalPeriods() { return lossKindOf("capital").periods; }

const LossLine::Period& period2000() {
    for (const LossLine::Period& p : capitalPeriods())
        if (p.ownRate2000()) return p;
    throw std::out_of_range("no period of 2000");
}

// The current rate is one half: a loss at a rate r is worth 1 / (2 r) of itself.
double LossLine::Period::toConverted(double incurred, double rate2000) const {
    if (!ownRate2000()) return incurred * rateDenominator / (2 * rateNumerator);
    return rate2000 == 0 ? 0 : incurred / (rate2000 * 2);
}
double LossLine::Period::toIncurred(double converted, double rate2000) const {
    return converted * (ownRate2000() ? 2 * rate2000 : 2 * static_cast<double>(rateNumerator) / rateDenominator);
}
double LossLine::Period::toFull(double incurred, double rate2000) const {
    if (!ownRate2000()) return incurred * rateDenominator / rateNumerator;
    return rate2000 == 0 ? 0 : incurred / rate2000;
}

// ---- What a line takes

double LossLineSplit::amount() const {
    double shown = slipsTaken;
    for (double t : taken) shown += t;
    return shown;
}

namespace {
// A kind's place on its line, or -1.
int placeOf(const LossLine* line, std::string_view kind) {
    if (!line) return -1;
    for (std::size_t i = 0; i < line->kinds.size(); ++i)
        if (kind == line->kinds[i].prefix) return static_cast<int>(i);
    return -1;
}

// The claims as the line counts them, its slip amounts and its rooms.
LossLineSplit counted(const LossLine& line, const ReturnLine& amount, const ReturnLine& total) {
    LossLineSplit split;
    split.line = &line;
    for (const LossLine::Kind& k : line.kinds) {
        const LossKind kind{amount(k.claim, "LOSS"), amount(k.total, "LOSS")};
        split.claimed.push_back(
            lossClaimed(kind, k.upTo ? amount(k.upTo, line.form) : std::numeric_limits<double>::infinity()));
    }
    for (const auto& [form, field] : line.slips) split.slips += total(field, form);
    if (line.room.form)
        split.ownRoom = std::max(0.0, line.room.overCopies ? total(line.room.field, line.room.form)
                                                         : amount(line.room.field, line.room.form));
    if (line.downToNil) {
        double room = amount("line236", "T1");
        for (const char* d : deductionsInOrder()) {
            if (std::string_view(d) == line.line) break;
            room -= amount(d, "T1");
        }
        split.nilRoom = std::max(0.0, room);
    }
    return split;
}
}  // namespace

double LossLineSplit::claimedOf(std::string_view kind) const {
    const int i = placeOf(line, kind);
    return i < 0 ? 0 : claimed[static_cast<std::size_t>(i)];
}
double LossLineSplit::takenOf(std::string_view kind) const {
    const int i = placeOf(line, kind);
    return i < 0 ? 0 : taken[static_cast<std::size_t>(i)];
}
const char* LossLineSplit::roomWords() const {
    if (!line) return nullptr;
    if (line->room.form && ownRoom <= nilRoom) return line->room.words;
    return line->downToNil ? downToNilWords : nullptr;
}

namespace {
// The slips take `room` first, the claims in their order what is left of it.
LossLineSplit& shareOut(LossLineSplit& split, double room) {
    split.slipsTaken = std::min(split.slips, std::max(0.0, room));
    split.taken = takenInOrder(split.claimed, room - split.slipsTaken);
    return split;
}
}  // namespace

LossLineSplit workOutLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total) {
    LossLineSplit split = counted(line, amount, total);
    const double room = std::min(split.ownRoom, split.nilRoom);
    if (!std::isinf(room)) return shareOut(split, room);
    split.slipsTaken = split.slips;
    split.taken = split.claimed;
    return split;
}

LossLineSplit shareLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total, double shown) {
    LossLineSplit split = counted(line, amount, total);
    return shareOut(split, shown);
}

LossLineSplit lossLineSplit(const LossLine& line) {
    const ReturnLine amount = [](std::string_view field, std::string_view form) {
        return getFieldValue(field, form, 0).doubleValue();
    };
    const ReturnLine total = [](std::string_view field, std::string_view form) { return getFieldSumValue(field, form); };
    return shareLossLine(line, amount, total, amount(line.line, line.form));
}

// ---- Line 252 for the filing file

Line252Parts wholeDollars(const Line252Parts& parts) {
    const std::array<double, 3> in = {parts.nonCapital, parts.restrictFarm, parts.farm};
    std::array<long long, 3> cents{}, dollars{};
    long long allCents = 0, allDollars = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        cents[i] = std::llround(roundComputed(in[i], 2) * 100);
        dollars[i] = cents[i] >= 0 ? cents[i] / 100 : -((-cents[i] + 99) / 100);
        allCents += cents[i];
        allDollars += dollars[i];
    }
    // The total in dollars, halves away from zero, as the line shows it rounded.
    long long missing = (allCents >= 0 ? (allCents + 50) / 100 : -((-allCents + 50) / 100)) - allDollars;
    while (missing > 0) {
        std::size_t most = in.size();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const long long over = cents[i] - dollars[i] * 100;
            if (over > 0 && (most == in.size() || over > cents[most] - dollars[most] * 100)) most = i;
        }
        if (most == in.size()) break;
        ++dollars[most];
        --missing;
    }
    return {static_cast<double>(dollars[0]), static_cast<double>(dollars[1]), static_cast<double>(dollars[2])};
}

Line252Split line252Split() {
    const LossLineSplit s = lossLineSplit(lossLineOf("nonCapital"));
    auto parts = [&s](double (LossLineSplit::*of)(std::string_view) const) {
        return Line252Parts{(s.*of)("nonCapital"), (s.*of)("restrictFarm"), (s.*of)("farm")};
    };
    return {parts(&LossLineSplit::claimedOf), parts(&LossLineSplit::takenOf)};
}

}  // namespace qm
