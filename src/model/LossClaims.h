// Losses of other years claimed on LOSS: what a claim counts for, and how a
// line that takes claims shares its amount out among its kinds. The T1,
// Schedule 3, the filing file, the review and carry-forward each read the
// amounts in their own way and share these rules.
#pragma once
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One kind of loss on LOSS: the claim of the year and what is left of the kind.
struct LossKind {
    double claim = 0;
    double balance = 0;
};

// Reads an amount of a return by field and form name.
using ReturnLine = std::function<double(std::string_view field, std::string_view form)>;

// A claim counts only up to what is left of its kind (and up to `upTo`, where an
// income limits the kind), and never below 0: a claim typed within its balance
// stays as typed when the balance later falls.
double lossClaimed(const LossKind& kind, double upTo = std::numeric_limits<double>::infinity());

// Shares an amount out among claims in their order: each takes up to its claim
// of what is left, and none below 0.
std::vector<double> takenInOrder(const std::vector<double>& claims, double amount);

// Line 252 by kind, as the filing file sends it: non-capital, restricted farm,
// and farming or fishing losses.
struct Line252Parts {
    double nonCapital = 0;
    double restrictFarm = 0;
    double farm = 0;
    double total() const { return nonCapital + restrictFarm + farm; }
};

// The parts (amounts in cents) in whole dollars that add up to their total
// rounded to the dollar: each part its cents rounded down, and the dollars
// still missing go one each to the parts with the most cents over (on a tie, in
// the order line 252 takes them). A part in whole dollars stays whole, and
// none is above its cents rounded up.
Line252Parts wholeDollars(const Line252Parts& parts);

}  // namespace qm
