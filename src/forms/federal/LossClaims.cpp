#include "forms/federal/LossClaims.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "forms/federal/FormCARRY.h"
#include "model/Access.h"
#include "model/FormBase.h"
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

// ---- The inclusion rates of capital gains

namespace {
// The rate of each period the law fixed; 2000 has none of its own.
struct FixedRate {
    RatePeriod period;
    int numerator;
    int denominator;
};
constexpr FixedRate fixedRates[] = {
    {RatePeriod::before1988, 1, 2},
    {RatePeriod::of1988And1989, 2, 3},
    {RatePeriod::of1990To1999, 3, 4},
    {RatePeriod::after2000, 1, 2},
};
const FixedRate& fixedRate(RatePeriod period) {
    for (const FixedRate& r : fixedRates)
        if (r.period == period) return r;
    throw std::out_of_range("no fixed inclusion rate of 2000");
}
}  // namespace

double fullAmount(RatePeriod period, double atRate, double rate2000) {
    if (period == RatePeriod::of2000) return rate2000 == 0 ? 0 : atRate / rate2000;
    const FixedRate& r = fixedRate(period);
    return atRate * r.denominator / r.numerator;
}
// The current rate is one half: an amount at a rate r is worth 1 / (2 r) of itself.
double atCurrentRate(RatePeriod period, double atRate, double rate2000) {
    if (period == RatePeriod::of2000) return rate2000 == 0 ? 0 : atRate / (rate2000 * 2);
    const FixedRate& r = fixedRate(period);
    return atRate * r.denominator / (2 * r.numerator);
}
double atPeriodRate(RatePeriod period, double atCurrent, double rate2000) {
    if (period == RatePeriod::of2000) return atCurrent * (2 * rate2000);
    const FixedRate& r = fixedRate(period);
    return atCurrent * (2 * static_cast<double>(r.numerator) / r.denominator);
}

void linkAtRate(FormBase& type, std::string_view line, std::string_view atRate, RatePeriod period) {
    type.add_field_src(line, atRate);
    if (period == RatePeriod::of2000) type.add_field_src(line, "IR", "CARRY");
}

namespace {
// An amount of 2000 counts for nothing while the rate is not known: "0".
template <class Convert>
void setAtRate(RatePeriod period, double atRate, Convert convert) {
    const double rate2000 = period == RatePeriod::of2000 ? knownRate2000() : 0;
    if (period == RatePeriod::of2000 && rate2000 == 0) {
        setResult0(0);
        return;
    }
    setResult(convert(period, atRate, rate2000));
}
}  // namespace

void setFullAmount(RatePeriod period, double atRate) { setAtRate(period, atRate, fullAmount); }
void setAtCurrentRate(RatePeriod period, double atRate) { setAtRate(period, atRate, atCurrentRate); }

// ---- The kinds and the lines

const char* const downToNilWords = "that brings your taxable income (line 260) to nil after your other deductions";

namespace {

// A kind whose fields on LOSS are its prefix followed by "_amount" and the number
// of each balance, "_total" and "_thisyear".
LossLine::Kind kindOf(const char* prefix, const char* words, std::vector<std::string> balances, const char* claimCap,
                      LossLine::Kept kept, const char* t1aResult, const char* upTo = nullptr) {
    const std::string p(prefix);
    return {prefix, words, std::move(balances), p + "_total", p + "_thisyear", claimCap, kept, t1aResult, upTo, {}};
}
std::vector<std::string> numbered(const char* prefix, int count) {
    std::vector<std::string> fields;
    for (int i = 1; i <= count; ++i) fields.push_back(std::string(prefix) + "_amount" + std::to_string(i));
    return fields;
}

// The net capital losses of the five periods of the inclusion rate, each kept
// as incurred and converted to the current rate.
LossLine::Kind capitalLosses() {
    LossLine::Kind kind = kindOf("capital", "net capital losses", numbered("capital", 5),
                                 "You can't claim more than the total net capital losses from other years.",
                                 LossLine::Kept::byPeriod, "sectionIII_result");
    const RatePeriod rates[] = {RatePeriod::before1988, RatePeriod::of1988And1989, RatePeriod::of1990To1999,
                                RatePeriod::of2000, RatePeriod::after2000};
    for (std::size_t i = 0; i < kind.balances.size(); ++i)
        kind.periods.push_back({kind.balances.at(i) + "_1", kind.balances.at(i), rates[i]});
    return kind;
}

}  // namespace

const std::vector<LossLine::Kind>& lossKinds() {
    using Kept = LossLine::Kept;
    static const std::vector<LossLine::Kind> kinds = {
        kindOf("limit", "limited partnership losses", {"limit_amount8687", "limit_amount1"},
               "You can't claim more than the total limited partnership losses from other years.", Kept::inPools,
               nullptr),
        kindOf("restrictFarm", "restricted farm losses", numbered("restrictFarm", 10),
               "You can't claim more than the total restricted farm losses from other years.", Kept::byYear,
               "sectionV_result", "line141"),
        kindOf("farm", "farming or fishing losses", numbered("farm", 10),
               "You can't claim more than the total farm or fishing losses from other years.", Kept::byYear,
               "sectionII_result"),
        kindOf("nonCapital", "non-capital losses", numbered("nonCapital", 7),
               "You can't claim more than the total non-capital losses from other years.", Kept::byYear,
               "sectionI_result"),
        capitalLosses(),
        kindOf("personal", "listed personal property losses", numbered("personal", 7),
               "You can't claim more than the total listed-personal-property losses from other years.", Kept::byYear,
               "sectionIV_result"),
    };
    return kinds;
}

const LossLine::Kind& lossKindOf(std::string_view kind) {
    for (const LossLine::Kind& k : lossKinds())
        if (kind == k.prefix) return k;
    throw std::out_of_range("no losses " + std::string(kind));
}

const std::vector<LossLine>& lossLines() {
    auto kinds = [](std::initializer_list<const char*> prefixes) {
        std::vector<std::reference_wrapper<const LossLine::Kind>> list;
        for (const char* p : prefixes) list.emplace_back(lossKindOf(p));
        return list;
    };
    static const std::vector<LossLine> lines = {
        {"T1", "line251", kinds({"limit"}), {{"T5013", "box25"}, {"T5013A", "box25"}},
         "box 25 of your T5013 and T5013A slips", std::nullopt, "limited partnership losses", "line 251 of form T1"},
        // Non-capital losses first, which are kept the fewest years; then
        // restricted farm losses, deductible only from farming income; then
        // farming or fishing losses. So what is not taken stays first with the
        // farming or fishing losses, then the restricted farm losses.
        {"T1", "line252", kinds({"nonCapital", "restrictFarm", "farm"}), {}, nullptr, std::nullopt,
         "non-capital, restricted farm and farming or fishing losses", "line 252 of form T1"},
        // Net capital losses are deducted only from the year's taxable capital
        // gains, and up to them even below a taxable income of nil: that part
        // joins the year's non-capital loss (T1A counts line 253).
        {"T1", "line253", kinds({"capital"}), {}, nullptr,
         LossLine::Room{"T1", "line127", false, "these losses are deducted only from your taxable capital gains (line 127)"},
         "net capital losses", "line 253 of form T1"},
        // Listed-personal-property losses come off the year's gains on such
        // property, before they are income: within those gains they never bring
        // taxable income below nil.
        {"S3", "lpp_losses", kinds({"personal"}), {}, nullptr,
         LossLine::Room{"S3", "eighth_gain", true, "these losses are deducted only from your gains on listed personal property"},
         "listed personal property losses", "form S3"},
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

const std::vector<std::string>& lossBalances(std::string_view kind) { return lossKindOf(kind).balances; }

const std::vector<LossLine::Period>& capitalPeriods() { return lossKindOf("capital").periods; }

const LossLine::Period& period2000() {
    for (const LossLine::Period& p : capitalPeriods())
        if (p.ownRate2000()) return p;
    throw std::out_of_range("no period of 2000");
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
        if (kind == line->kinds[i].get().prefix) return static_cast<int>(i);
    return -1;
}

// The claims as the line counts them and its slip amounts.
LossLineSplit counted(const LossLine& line, const ReturnLine& amount, const ReturnLine& total) {
    LossLineSplit split;
    split.line = &line;
    for (const LossLine::Kind& k : line.kinds) {
        const LossKind kind{amount(k.claim, "LOSS"), amount(k.total, "LOSS")};
        split.claimed.push_back(
            lossClaimed(kind, k.upTo ? amount(k.upTo, line.form) : std::numeric_limits<double>::infinity()));
    }
    for (const auto& [form, field] : line.slips) split.slips += total(field, form);
    return split;
}

// What the line may take: its own room, or what the deductions before it leave
// of net income; never below 0.
double roomOf(const LossLine& line, const ReturnLine& amount, const ReturnLine& total) {
    if (line.room)
        return std::max(0.0, line.room->overCopies ? total(line.room->field, line.room->form)
                                                   : amount(line.room->field, line.room->form));
    double room = amount("line236", "T1");
    for (const char* d : deductionsInOrder()) {
        if (std::string_view(d) == line.line) break;
        room -= amount(d, "T1");
    }
    return std::max(0.0, room);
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
    return line->room ? line->room->words : downToNilWords;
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
    return shareOut(split, roomOf(line, amount, total));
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
