// Losses of other years claimed on LOSS, and the lines that take them: one
// table of the lines with their kinds, the years each kind is kept, their room
// and the words a message names them by, and the rules of what a line takes.
// LOSS, the T1, Schedule 3, the filing file, the review and carry-forward all
// read this table and these rules.
#pragma once
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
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

// ---- The lines that take the claims

// A line that takes the claims of LOSS: lines 251, 252 and 253 of the T1, and
// Schedule 3's listed-personal-property losses of other years applied. Each
// counts a claim up to what is left of its kind and takes the claims counted in
// its order up to its room; what it does not take stays for next year.
struct LossLine {
    // A period of net capital losses on LOSS: the loss as incurred, the same
    // converted to the current inclusion rate of one half, and the inclusion
    // rate of its years (numerator over denominator), or the person's own
    // inclusion rate of 2000 (CARRY `IR`) for the period of 2000.
    struct Period {
        std::string incurred;
        std::string converted;
        int rateNumerator = 0;
        int rateDenominator = 0;
        bool ownRate2000() const { return rateDenominator == 0; }
        // Its loss as incurred at the current rate, and back; `rate2000` is the
        // person's rate of 2000 as a fraction (0 while not known).
        double toConverted(double incurred, double rate2000) const;
        double toIncurred(double converted, double rate2000) const;
        // Its full loss, before any inclusion rate.
        double toFull(double incurred, double rate2000) const;
    };
    struct Kind {
        const char* prefix;  // its fields on LOSS start with it
        const char* words;   // how a message names it
        // The years, pools or periods LOSS keeps of it, oldest first (the net
        // capital losses as converted), its total and the claim of the year.
        std::vector<std::string> balances;
        std::string total;
        std::string claim;
        // Why LOSS refuses a claim above the total.
        const char* claimCap;
        // The section of last year's T1A whose loss of the year carry-forward
        // puts in the newest balance (the net capital losses add it to the last
        // period as incurred), or none.
        const char* t1aResult;
        // A line of the line's own form that also limits the claim (line 252's
        // restricted farm losses: farming income), or none.
        const char* upTo = nullptr;
        std::vector<Period> periods;  // the net capital losses' periods, one for each balance
    };
    // The line's own room: an amount of a return (added over every copy of its
    // form when `overCopies`), never below 0, and why the line takes no more.
    struct Room {
        const char* form = nullptr;
        const char* field = nullptr;
        bool overCopies = false;
        const char* words = nullptr;
    };
    const char* form;
    const char* line;
    std::vector<Kind> kinds;  // in the order the line takes them
    // Amounts of slips the line adds to the claims it takes, over every copy
    // (form, field), and how a message names them.
    std::vector<std::pair<const char*, const char*>> slips;
    const char* slipWords;
    Room room;  // none when `form` is null
    // The line takes, slips first, no more than brings taxable income to nil
    // after the deductions before it in `deductionsInOrder()`. (Line 253 is one
    // of those deductions but is held at its own room only: the part of it that
    // takes taxable income below nil joins the year's non-capital loss.)
    bool downToNil;
    const char* losses;  // the losses it takes, as a message names them
    const char* where;   // where the line stands, as a message names it
};

// The four lines, in the order of the return.
const std::vector<LossLine>& lossLines();
// The line that takes a kind ("personal": Schedule 3's); a kind no line takes
// is a fault of the program and throws.
const LossLine& lossLineOf(std::string_view kind);
const LossLine::Kind& lossKindOf(std::string_view kind);
// The fields of LOSS that hold what is left of a kind: its years, pools or periods
// (the net capital losses as converted), oldest first.
const std::vector<std::string>& lossBalances(std::string_view kind);
// The periods of the net capital losses, oldest first, and the one of 2000.
const std::vector<LossLine::Period>& capitalPeriods();
const LossLine::Period& period2000();

// The T1 deductions of lines 244 to 256 in the order they take net income down
// to a taxable income of nil; a loss line held there takes no more than what
// those before it leave. The deductions that are no losses of other years come
// first. Then line 253, held at the taxable capital gains only: what it takes
// below nil is a non-capital loss of the year, which lines 251 and 252 would
// not make, so they take only what it leaves and no loss is taken for nothing.
// Then line 251, then the capital gains deduction, which T936 and T657 work out
// after lines 251 and 253, and last line 252, which takes what all the others
// leave.
const std::vector<const char*>& deductionsInOrder();
// Why a line with `downToNil` takes no more than it does, as a message says it.
extern const char* const downToNilWords;

// A loss line by kind: the claims as it counts them, what it takes of each, and
// the rooms that held it.
struct LossLineSplit {
    const LossLine* line = nullptr;
    std::vector<double> claimed;
    std::vector<double> taken;
    double slips = 0;       // the slips' amounts
    double slipsTaken = 0;  // what the line takes of them: they take its room first
    double ownRoom = std::numeric_limits<double>::infinity();
    double nilRoom = std::numeric_limits<double>::infinity();
    // The line: what it takes of the claims and the slip amounts.
    double amount() const;
    double claimedOf(std::string_view kind) const;
    double takenOf(std::string_view kind) const;
    // Why the line takes no more: the words of the smaller of its rooms.
    const char* roomWords() const;
};
// The line worked out from a return's amounts (LOSS's claims and totals, and the
// lines its rooms and limits read). The slips take the room first, the claims
// what is left of it; what the line does not take of the slips is not a loss of
// other years (the partnership reports it again).
LossLineSplit workOutLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total);
// A line that shows `shown`: its claims as it counts them, the slips taking
// what it shows first, and the rest shared out among the claims in their order.
LossLineSplit shareLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total, double shown);
// The current return's line as it stands, shared out (outside a calculation).
LossLineSplit lossLineSplit(const LossLine& line);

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

// Line 252 of the current return by kind, in cents: the claims as it counts
// them, and what it takes of each. The filing file reads it.
struct Line252Split {
    Line252Parts claimed;
    Line252Parts taken;
};
Line252Split line252Split();

}  // namespace qm
