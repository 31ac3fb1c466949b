// The losses of other years carried into LOSS: last year's balances less what
// its lines took of them, one year older, with last year's losses of the year
// as T1A left them; and every claim held to what is left.
#include <algorithm>

#include "file/CarryForward.h"
#include "forms/federal/FormCARRY.h"
#include "forms/federal/FormLOSS.h"
#include "forms/federal/LossClaims.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

// After carry-forward no claim on CARRY or LOSS is above what is left to claim
// (nor below nil): one that is comes down to it, and the person is told.
void LastYearFile::holdClaimsToBalances() {
    auto hold = [&](std::string_view form, const EntryCap& cap) {
        FieldData* claim = findField(cap.field, form, 0, currTaxpayer);
        FieldData* balance = findField(cap.limit, form, 0, currTaxpayer);
        if (!claim || !balance || claim->numValue <= std::max(0.0, balance->numValue)) return;
        const double left = std::max(0.0, balance->numValue);
        const std::string before = claim->dispValue();
        setFieldValue(left > 0 ? formatF(left) : std::string(), cap.field, form);
        lowered_.push_back(format("%@ %@: %@, lowered to %@", form, cap.field, before,
                                  left > 0 ? claim->dispValue() : std::string("nil")));
    };
    for (const EntryCap& cap : carryClaimCaps()) hold(carriedForm, cap);
    for (const EntryCap& cap : lossClaimCaps()) hold("LOSS", cap);
}

// Every balance carry-forward maps is written, a nil one blank: what is carried
// replaces what this year's LOSS held before, so nothing typed before stays
// beside last year's figures.
void LastYearFile::setLOSSValues(int r) {
    // Each kind as LOSS keeps it: the pools alone; the years or periods, whose
    // newest then takes last year's loss of the kind as T1A left it (the net
    // capital losses add it to their last period as incurred).
    for (const LossLine::Kind& kind : lossKinds()) {
        if (kind.kept == LossLine::Kept::inPools) {
            setLPLvalues(r);
            continue;
        }
        // A kind whose balances or claim cannot be read stays as this year's LOSS holds it.
        if (!setCommonValues(r, kind.prefix, static_cast<int>(kind.balances.size()))) continue;
        // Last year's loss of the kind stays as this year's LOSS holds it while
        // it is not known; the net capital losses of the periods keep what
        // last year's LOSS shows of them.
        if (!t1a_) continue;
        const T1AResult& result = t1a_->find(kind.t1aResult)->second;
        if (!result.known) continue;
        if (kind.kept == LossLine::Kept::byYear) {
            store(result.text, kind.balances.back(), "LOSS");
            continue;
        }
        const std::string& newest = kind.periods.back().incurred;
        FieldData* incurred = findField(newest, "LOSS");
        putAmount(result.amount + (incurred ? incurred->numValue : 0), newest, "LOSS");
    }
}

// What last year's line took of a kind: the claims as it counted them (each up
// to the sum of the kind's balances, and up to what limits the kind besides),
// its amount shared out as it took them. The rest of a claim stays. A line of
// nil is not saved: when the file lacks the line, it is worked out from last
// year's lines as the file holds them, never taken as claimed. A return with no
// income holds no T1 at all: its lines work out to nil and took nothing.
double LastYearFile::takenLastYear(int r, std::string_view kind) {
    const LossLine& line = lossLineOf(kind);
    // A kind's total is the sum of its balances as the file holds them.
    const ReturnLine amount = [&](std::string_view field, std::string_view form) {
        if (form == "LOSS")
            for (const LossLine::Kind& k : line.kinds)
                if (field == k.total) {
                    double balance = 0;
                    for (const std::string& f : k.balances) balance += xmlFieldAmount(f, "LOSS", 1, r);
                    return balance;
                }
        return xmlFieldAmount(field, form, 1, r);
    };
    const ReturnLine total = [&](std::string_view field, std::string_view form) { return xmlFieldTotal(field, form, r); };
    if (xmlHasField(line.line, line.form, 1, r))
        return shareLossLine(line, amount, total, amount(line.line, line.form)).takenOf(kind);
    return workOutLossLine(line, amount, total).takenOf(kind);
}

bool LastYearFile::setCommonValues(int r, std::string_view key, int count) {
    const LossLine::Kind& kind = lossKindOf(key);
    // What the kind's balances become, written once all of it could be read.
    const int unreadable = unreadableAmounts_;
    std::vector<std::pair<std::string, double>> written;
    const auto write = [&](double amount, const std::string& field) { written.emplace_back(field, amount); };
    // Only what the kind's line took comes off the years; the rest of the claim stays.
    double claim = takenLastYear(r, key);
    // Net capital losses of 2000 are converted at the person's own inclusion
    // rate of 2000. While last year's file has none a 2000 return could have,
    // they counted for nothing and nothing was taken of them: they stay as
    // incurred, for the rate to be entered.
    // A damaged rate is not known: the period it converts keeps what this
    // year's LOSS holds, though the claim still comes off it as last year's LOSS shows it.
    const std::optional<double> knownRate = kind.periods.empty() ? std::optional<double>(0) : this->rate2000(r);
    const double rate2000 = knownRate.value_or(0);
    for (int i = 1; i <= count; ++i) {
        const std::string& balance = kind.balances.at(static_cast<std::size_t>(i - 1));
        const LossLine::Period* period = kind.periods.empty() ? nullptr : &kind.periods.at(static_cast<std::size_t>(i - 1));
        if (period && period->ownRate2000() && !knownRate) {
            const double v = xmlFieldAmount(balance, "LOSS", 1, r);
            claim = std::max(0.0, claim - v);
            continue;
        }
        if (period && period->ownRate2000() && rate2000 == 0) {
            write(xmlFieldAmount(period->incurred, "LOSS", 1, r), period->incurred);
            continue;
        }
        const double v = xmlFieldAmount(balance, "LOSS", 1, r);
        if (claim > v) {
            // Used up: nothing of it is left for this year.
            claim -= v;
            if (period) write(0, period->incurred);
            else if (i > 1) write(0, kind.balances.at(static_cast<std::size_t>(i - 2)));
            continue;
        }
        const double rest = v - claim;
        const double taken = claim;
        claim = 0;
        if (!period) {
            if (i > 1) write(rest, kind.balances.at(static_cast<std::size_t>(i - 2)));
            continue;
        }
        // A period of net capital losses is kept as incurred: only what the
        // claim took of it (converted to last year's rate) goes back to the
        // period's own rate and comes off, so a period the claim did not reach
        // keeps its amount to the cent. A file made by hand that holds the
        // converted amount alone has it brought back whole.
        const double incurred = xmlHasField(period->incurred, "LOSS", 1, r)
                                    ? xmlFieldAmount(period->incurred, "LOSS", 1, r)
                                    : period->toIncurred(v, rate2000);
        const double left =
            taken == 0 ? incurred : rest == 0 ? 0 : std::max(0.0, incurred - period->toIncurred(taken, rate2000));
        write(left, period->incurred);
    }
    return writeIfReadable(unreadable, written, "LOSS");
}

// The older pool first, then the other; nothing is added to them, and a pool
// the claim used up is left with nothing.
void LastYearFile::setLPLvalues(int r) {
    const std::vector<std::string>& pools = lossBalances("limit");
    const int unreadable = unreadableAmounts_;
    std::vector<std::pair<std::string, double>> written;
    double claim = takenLastYear(r, "limit");
    for (const std::string& pool : {pools[0], pools[1]}) {
        const double left = xmlFieldAmount(pool, "LOSS", 1, r) - claim;
        claim = std::max(0.0, -left);
        written.emplace_back(pool, std::max(0.0, left));
    }
    writeIfReadable(unreadable, written, "LOSS");
}

// Writes amounts worked out from last year's file (a kind's new LOSS
// balances, a SUM row), unless an amount they were worked out from could not
// be read since `unreadable` was counted: then they are not known, and keep
// what this year's form holds.
bool LastYearFile::writeIfReadable(int unreadable, const std::vector<std::pair<std::string, double>>& written,
                                   std::string_view form) {
    if (unreadable != unreadableAmounts_) return false;
    for (const auto& [field, amount] : written) putAmount(amount, field, form);
    return true;
}


}  // namespace qm
