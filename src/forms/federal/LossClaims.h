// Losses of other years claimed on LOSS, and the lines that take them: one
// table of the kinds in LOSS's order (their fields, how each is kept from year
// to year, the inclusion rate of each period of net capital losses) and of the
// lines that take them (their room and the words a message names them by), and
// the rules of what a line takes. LOSS, the T1, Schedule 3, T691, the business
// investment loss worksheet, the filing file, the review and carry-forward all
// read this table and these rules.
#pragma once
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class FormBase;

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

// ---- The inclusion rates of capital gains

// The periods of the capital gains inclusion rate, oldest first: one half
// before 1988, two thirds in 1988 and 1989, three quarters from 1990 to 1999
// (and in 2000 up to February 27), one half after 2000. The rate of 2000 is the
// person's own (CARRY `IR`), by when in the year the gains were made.
enum class RatePeriod { before1988, of1988And1989, of1990To1999, of2000, after2000 };
// An amount at the rate of its period made full (before any rate), worth at the
// current rate of one half, and back. `rate2000` is the person's rate of 2000 as
// a fraction, 0 while it is not known: an amount of 2000 is then worth nothing.
double fullAmount(RatePeriod period, double atRate, double rate2000);
double atCurrentRate(RatePeriod period, double atRate, double rate2000);
double atPeriodRate(RatePeriod period, double atCurrent, double rate2000);
// A line that turns an amount at the rate of a period: the amount's field of
// the same copy is its source, and CARRY `IR` too for the period of 2000.
void linkAtRate(FormBase& type, std::string_view line, std::string_view atRate, RatePeriod period);
// Inside a calculation, with the rate of 2000 on CARRY: the result made full or
// worth at the current rate; "0" for an amount of 2000 while its rate is not
// known.
void setFullAmount(RatePeriod period, double atRate);
void setAtCurrentRate(RatePeriod period, double atRate);

// ---- The kinds of losses of other years and the lines that take the claims

// A line that takes the claims of LOSS: lines 251, 252 and 253 of the T1, and
// Schedule 3's listed-personal-property losses of other years applied. Each
// counts a claim up to what is left of its kind and takes the claims counted in
// its order up to its room; what it does not take stays for next year.
struct LossLine {
    // A period of net capital losses on LOSS: the loss as incurred, the same
    // converted to the current inclusion rate of one half, and the period of
    // the inclusion rate it was incurred at.
    struct Period {
        std::string incurred;
        std::string converted;
        RatePeriod rate;
        bool ownRate2000() const { return rate == RatePeriod::of2000; }
        // Its loss as incurred at the current rate, and back; `rate2000` is the
        // person's rate of 2000 as a fraction (0 while not known).
        double toConverted(double incurred, double rate2000) const { return atCurrentRate(rate, incurred, rate2000); }
        double toIncurred(double converted, double rate2000) const { return atPeriodRate(rate, converted, rate2000); }
        // Its full loss, before any inclusion rate.
        double toFull(double incurred, double rate2000) const { return fullAmount(rate, incurred, rate2000); }
    };
    // How LOSS keeps a kind from year to year, and carry-forward carries it:
    // in pools (the limited partnership losses: the older pool taken first,
    // nothing added), by year (the remaining amounts move one year older, the
    // newest year takes last year's loss of the kind), or by period of the
    // inclusion rate (the newest period takes it as incurred).
    enum class Kept { inPools, byYear, byPeriod };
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
        Kept kept;
        // Kept by year or period: the section of last year's T1A whose loss of
        // the year carry-forward puts in the newest year or period.
        const char* t1aResult;
        // A line of the line's own form that also limits the claim (line 252's
        // restricted farm losses: farming income), or none.
        const char* upTo = nullptr;
        std::vector<Period> periods;  // kept by period: one for each balance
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
    std::vector<std::reference_wrapper<const Kind>> kinds;  // in the order the line takes them
    // Amounts of slips the line adds to the claims it takes, over every copy
    // (form, field), and how a message names them.
    std::vector<std::pair<const char*, const char*>> slips;
    const char* slipWords;
    // What holds the line: its own room; or, without one, no more than brings
    // taxable income to nil after the deductions before it in
    // `deductionsInOrder()`, slips first. (Line 253 is one of those deductions
    // but is held at its own room only: the part of it that takes taxable
    // income below nil joins the year's non-capital loss.)
    std::optional<Room> room;
    bool downToNil() const { return !room; }
    const char* losses;  // the losses it takes, as a message names them
    const char* where;   // where the line stands, as a message names it
};

// The kinds of losses of other years, in the order LOSS declares them.
const std::vector<LossLine::Kind>& lossKinds();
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

// A loss line by kind: the claims as it counts them and what it takes of each.
struct LossLineSplit {
    const LossLine* line = nullptr;
    std::vector<double> claimed;
    std::vector<double> taken;
    double slips = 0;       // the slips' amounts
    double slipsTaken = 0;  // what the line takes of them: they take its room first
    // The line: what it takes of the claims and the slip amounts.
    double amount() const;
    double claimedOf(std::string_view kind) const;
    double takenOf(std::string_view kind) const;
    // Why the line takes no more: the words of its room.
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
