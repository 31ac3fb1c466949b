// Losses of other years claimed on LOSS: what a claim counts for, and how
// line 252 of the T1 takes its three kinds. The T1, the filing file, the review
// and carry-forward each read the amounts in their own way and share these rules.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qm {

// One kind of loss on LOSS: the claim of the year and what is left of the kind.
struct LossKind {
    double claim = 0;
    double balance = 0;
};

// Reads an amount of LOSS by field name, as its caller reads the return.
using LossReader = std::function<double(const std::string& field)>;

// A kind by its field prefix ("nonCapital"): its claim (prefix "_thisyear") and
// its total (prefix "_total").
LossKind lossKind(std::string_view prefix, const LossReader& read);

// A claim counts only up to what is left of its kind, and never below 0: a claim
// typed within its balance stays as typed when the balance later falls.
double lossClaimed(const LossKind& kind);

// Line 252 by kind: non-capital, restricted farm, and farming or fishing losses.
struct Line252Parts {
    double nonCapital = 0;
    double restrictFarm = 0;
    double farm = 0;
    double total() const { return nonCapital + restrictFarm + farm; }
    // The part of a kind by its field prefix ("nonCapital", "restrictFarm", "farm").
    double of(std::string_view prefix) const;
};

// The claims as line 252 counts them: each up to what is left of its kind, and
// the restricted farm losses also up to the year's farming income (line 141).
Line252Parts line252Claims(const LossKind& nonCapital, const LossKind& restrictFarm, const LossKind& farm,
                           double farmingIncome);
Line252Parts line252Claims(const LossReader& read, double farmingIncome);

// What line 252 takes of the claims counted when it may take no more than
// `room` (what brings taxable income to nil after the other deductions). The
// kinds are taken in this order: non-capital losses, which are kept the fewest
// years; restricted farm losses, deductible only from farming income; then
// farming or fishing losses. So what is not taken stays first with the farming
// or fishing losses, then the restricted farm losses, then the non-capital losses.
Line252Parts line252Taken(const Line252Parts& claims, double room);

// The parts (amounts in cents) in whole dollars that add up to their total
// rounded to the dollar: each part its cents rounded down, and the dollars
// still missing go one each to the parts with the most cents over (on a tie, in
// the order line252Taken takes them). A part in whole dollars stays whole, and
// none is above its cents rounded up.
Line252Parts wholeDollars(const Line252Parts& parts);

}  // namespace qm
