// LOSS: Losses of Other Years.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/FormBase.h"
#include "model/LossClaims.h"
namespace qm {

// A line that takes the claims of LOSS: lines 251, 252 and 253 of the T1, and
// Schedule 3's listed-personal-property losses of other years applied. Each
// counts a claim up to what is left of its kind and takes the claims counted in
// its order up to its room; what it does not take stays for next year.
struct LossLine {
    // A kind the line takes, by its LOSS prefix, and a line of the line's own
    // form that also limits the claim (line 252's restricted farm losses:
    // farming income).
    struct Kind {
        const char* prefix;
        const char* upTo = nullptr;
    };
    const char* form;
    const char* line;
    std::vector<Kind> kinds;  // in the order the line takes them
    // Amounts of slips the line adds to the claims it takes, over every copy (form, field).
    std::vector<std::pair<const char*, const char*>> slips;
    // The most the line takes of the claims counted, from the return's amounts
    // (a line read from the first copy, a field added over every copy); none
    // when only the balances limit it.
    double (*room)(const ReturnLine& line, const ReturnLine& total) = nullptr;
};
// The four lines, in the order of the return.
const std::vector<LossLine>& lossLines();
// The line that takes a kind ("personal": Schedule 3's).
const LossLine& lossLineOf(std::string_view kind);
// The fields of LOSS that hold what is left of a kind: its years, pools or periods
// (the net capital losses as converted), oldest first.
std::vector<std::string> lossBalances(std::string_view kind);

// A loss line by kind: the claims as it counts them and what it takes of each.
struct LossLineSplit {
    const LossLine* line = nullptr;
    std::vector<double> claimed;
    std::vector<double> taken;
    double slips = 0;
    // The line: what it takes of the claims and the slip amounts.
    double amount() const;
    double claimedOf(std::string_view kind) const;
    double takenOf(std::string_view kind) const;
};
// The line worked out from a return's amounts (LOSS's claims and totals, and the
// lines its room and limits read).
LossLineSplit workOutLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total);
// A line that shows `shown`: its claims as it counts them, and what it shows
// less the slips shared out among them in its order.
LossLineSplit shareLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total, double shown);
// The current return's line as it stands, shared out (outside a calculation).
LossLineSplit lossLineSplit(const LossLine& line);
// The line of a kind worked out by its own calculation, from the sources it
// declares (the lines of its own form without the form's name).
double calculatedLossLine(std::string_view kind);

// Line 252 of the current return by kind, in cents: the claims as it counts
// them, and what it takes of each. The filing file reads it.
struct Line252Split {
    Line252Parts claimed;
    Line252Parts taken;
};
Line252Split line252Split();

class FormLOSS : public FormData {
    QM_FORM_METHODS(FormLOSS)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    // Calculation methods, in line order.
    void limit_total_cal();
    void restrictFarm_total_cal();
    void farm_total_cal();
    void nonCapital_total_cal();
    void capital_amount1_cal();
    void capital_amount2_cal();
    void capital_amount3_cal();
    void capital_amount4_cal();
    void capital_amount5_cal();
    void capital_total_cal();
    void personal_total_cal();
};
class FormLOSSs : public FormTypeOf<FormLOSS> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
