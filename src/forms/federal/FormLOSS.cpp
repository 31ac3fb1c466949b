#include "forms/federal/FormLOSS.h"

#include <algorithm>
#include <limits>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {
// The kinds kept by year: prefix and number of years.
const struct {
    const char* prefix;
    int years;
} kKinds[] = {{"restrictFarm", 10}, {"farm", 10}, {"nonCapital", 7}, {"personal", 7}};
}  // namespace

void FormLOSSs::init() {
    FormBase::init();
    add_formData();
}

void FormLOSS::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("limit_amount8687", fieldTypeMoney);
    new_field("limit_amount1", fieldTypeMoney);
    new_field("limit_total", fieldTypeMoney);
    new_field("limit_thisyear", fieldTypeMoney);
    for (const char* kind : {"restrictFarm", "farm", "nonCapital"}) {
        int years = std::string_view(kind) == "nonCapital" ? 7 : 10;
        for (int i = 1; i <= years; ++i) new_field(format("%@_amount%i", kind, i), fieldTypeMoney);
        new_field(format("%@_total", kind), fieldTypeMoney);
        new_field(format("%@_thisyear", kind), fieldTypeMoney);
    }
    for (int i = 1; i <= 5; ++i) {
        new_field(format("capital_amount%i_1", i), fieldTypeMoney);
        new_field(format("capital_amount%i", i), fieldTypeMoney);
    }
    new_field("capital_total", fieldTypeMoney);
    new_field("capital_thisyear", fieldTypeMoney);
    for (int i = 1; i <= 7; ++i) new_field(format("personal_amount%i", i), fieldTypeMoney);
    new_field("personal_total", fieldTypeMoney);
    new_field("personal_thisyear", fieldTypeMoney);
}

void FormLOSSs::add_cal_srcs() {
    for (const char* kind : {"limit", "restrictFarm", "farm", "nonCapital", "personal"})
        for (const std::string& f : lossBalances(kind)) add_field_src(format("%@_total", kind), f);
    for (int i = 1; i <= 5; ++i) {
        add_field_src(format("capital_amount%i", i), format("capital_amount%i_1", i));
        add_field_src("capital_total", format("capital_amount%i", i));
    }
    add_field_src("capital_amount4", "IR", "CARRY");
}

QM_METHODS_BEGIN(FormLOSS, FormData)
    QM_CAL(limit_total_cal)
    QM_CAL(restrictFarm_total_cal)
    QM_CAL(farm_total_cal)
    QM_CAL(nonCapital_total_cal)
    QM_CAL(capital_amount1_cal)
    QM_CAL(capital_amount2_cal)
    QM_CAL(capital_amount3_cal)
    QM_CAL(capital_amount4_cal)
    QM_CAL(capital_amount5_cal)
    QM_CAL(capital_total_cal)
    QM_CAL(personal_total_cal)
QM_METHODS_END

// Limited partnership losses available: both pools.
void FormLOSS::limit_total_cal() { setResult(val("limit_amount8687") + val("limit_amount1")); }
// Restricted farm, farming or fishing and non-capital losses of the years kept.
void FormLOSS::restrictFarm_total_cal() { setResult(sumRows("restrictFarm_amount%i", 1, 10)); }
void FormLOSS::farm_total_cal() { setResult(sumRows("farm_amount%i", 1, 10)); }
void FormLOSS::nonCapital_total_cal() { setResult(sumRows("nonCapital_amount%i", 1, 7)); }

// Net capital losses of each period converted to the current inclusion rate.
void FormLOSS::capital_amount1_cal() { setResult(val("capital_amount1_1")); }
void FormLOSS::capital_amount2_cal() { setResult(val("capital_amount2_1") * 3 / 4); }
void FormLOSS::capital_amount3_cal() { setResult(val("capital_amount3_1") * 2 / 3); }
// Period 4 at the taxpayer's own inclusion rate on CARRY; nothing without a rate.
void FormLOSS::capital_amount4_cal() {
    double rate = val("IR", "CARRY");
    if (rate == 0) {
        setResultText("0");
        return;
    }
    setResult(val("capital_amount4_1") / (rate * 2));
}
void FormLOSS::capital_amount5_cal() { setResult(val("capital_amount5_1")); }
void FormLOSS::capital_total_cal() { setResult(sumRows("capital_amount%i", 1, 5)); }
// Listed personal property losses of seven years.
void FormLOSS::personal_total_cal() { setResult(sumRows("personal_amount%i", 1, 7)); }

// ---- The lines that take the claims

namespace {

// Line 252's room: what brings taxable income to nil after the other deductions
// of lines 244 to 256.
double line252Room(const ReturnLine& line, const ReturnLine&) {
    double room = line("line236", "T1");
    for (const char* f : {"line244", "line248", "line249", "line250", "line251", "line253", "line254", "line255",
                          "line256"})
        room -= line(f, "T1");
    return room;
}
// Net capital losses are deducted only from the year's taxable capital gains.
double line253Room(const ReturnLine& line, const ReturnLine&) { return line("line127", "T1"); }
// Listed-personal-property losses only from the year's gains on such property.
double listedPropertyRoom(const ReturnLine&, const ReturnLine& total) { return pos(total("eighth_gain", "S3")); }

}  // namespace

const std::vector<LossLine>& lossLines() {
    static const std::vector<LossLine> lines = {
        {"T1", "line251", {{"limit"}}, {{"T5013", "box25"}, {"T5013A", "box25"}}},
        // Non-capital losses first, which are kept the fewest years; then
        // restricted farm losses, deductible only from farming income; then
        // farming or fishing losses. So what is not taken stays first with the
        // farming or fishing losses, then the restricted farm losses.
        {"T1", "line252", {{"nonCapital"}, {"restrictFarm", "line141"}, {"farm"}}, {}, line252Room},
        {"T1", "line253", {{"capital"}}, {}, line253Room},
        {"S3", "lpp_losses", {{"personal"}}, {}, listedPropertyRoom},
    };
    return lines;
}

const LossLine& lossLineOf(std::string_view kind) {
    for (const LossLine& l : lossLines())
        for (const LossLine::Kind& k : l.kinds)
            if (kind == k.prefix) return l;
    return lossLines().front();
}

std::vector<std::string> lossBalances(std::string_view kind) {
    if (kind == "limit") return {"limit_amount8687", "limit_amount1"};
    int count = kind == "capital" ? 5 : 0;
    for (const auto& k : kKinds)
        if (kind == k.prefix) count = k.years;
    std::vector<std::string> fields;
    for (int i = 1; i <= count; ++i) fields.push_back(format("%@_amount%i", kind, i));
    return fields;
}

double LossLineSplit::amount() const {
    double shown = slips;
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

// The claims as the line counts them, and its slip amounts.
LossLineSplit counted(const LossLine& line, const ReturnLine& amount, const ReturnLine& total) {
    LossLineSplit split;
    split.line = &line;
    for (const LossLine::Kind& k : line.kinds) {
        const std::string p(k.prefix);
        const LossKind kind{amount(p + "_thisyear", "LOSS"), amount(p + "_total", "LOSS")};
        split.claimed.push_back(
            lossClaimed(kind, k.upTo ? amount(k.upTo, line.form) : std::numeric_limits<double>::infinity()));
    }
    for (const auto& [form, field] : line.slips) split.slips += total(field, form);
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

LossLineSplit workOutLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total) {
    LossLineSplit split = counted(line, amount, total);
    split.taken = line.room ? takenInOrder(split.claimed, line.room(amount, total)) : split.claimed;
    return split;
}

LossLineSplit shareLossLine(const LossLine& line, const ReturnLine& amount, const ReturnLine& total, double shown) {
    LossLineSplit split = counted(line, amount, total);
    split.taken = takenInOrder(split.claimed, shown - split.slips);
    return split;
}

LossLineSplit lossLineSplit(const LossLine& line) {
    const ReturnLine amount = [](std::string_view field, std::string_view form) {
        return getFieldValue(field, form, 0).doubleValue();
    };
    const ReturnLine total = [](std::string_view field, std::string_view form) { return getFieldSumValue(field, form); };
    return shareLossLine(line, amount, total, amount(line.line, line.form));
}

double calculatedLossLine(std::string_view kind) {
    const LossLine& line = lossLineOf(kind);
    const ReturnLine amount = [&line](std::string_view field, std::string_view form) {
        return val(field, form == line.form ? std::string_view() : form);
    };
    const ReturnLine total = [](std::string_view field, std::string_view form) { return fieldSumValue(field, form); };
    return workOutLossLine(line, amount, total).amount();
}

Line252Split line252Split() {
    const LossLineSplit s = lossLineSplit(lossLineOf("nonCapital"));
    return {{s.claimed[0], s.claimed[1], s.claimed[2]}, {s.taken[0], s.taken[1], s.taken[2]}};
}

// A claim is at most its total.
bool FormLOSS::form_validate(FieldData* f) {
    static const EntryCap claims[] = {
        {"limit_thisyear", "limit_total", "You can't claim more than the total limited partnership losses from other years."},
        {"restrictFarm_thisyear", "restrictFarm_total", "You can't claim more than the total restricted farm losses from other years."},
        {"farm_thisyear", "farm_total", "You can't claim more than the total farm or fishing losses from other years."},
        {"nonCapital_thisyear", "nonCapital_total", "You can't claim more than the total non-capital losses from other years."},
        {"capital_thisyear", "capital_total", "You can't claim more than the total net capital losses from other years."},
        {"personal_thisyear", "personal_total", "You can't claim more than the total listed-personal-property losses from other years."},
    };
    return withinCap(*this, f, claims);
}

}  // namespace qm
