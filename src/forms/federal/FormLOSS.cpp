#include "forms/federal/FormLOSS.h"

#include <string>
#include <vector>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

void FormLOSSs::init() {
    FormBase::init();
    add_formData();
}

void FormLOSS::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // Each kind's years, pools or periods, its total and its claim; a period of
    // net capital losses as incurred before the same loss converted.
    for (const LossLine::Kind& kind : lossKinds()) {
        for (std::size_t i = 0; i < kind.balances.size(); ++i) {
            if (i < kind.periods.size()) new_field(kind.periods[i].incurred, fieldTypeMoney);
            new_field(kind.balances[i], fieldTypeMoney);
        }
        new_field(kind.total, fieldTypeMoney);
        new_field(kind.claim, fieldTypeMoney);
    }
}

void FormLOSSs::add_cal_srcs() {
    for (const LossLine::Kind& kind : lossKinds())
        for (const std::string& f : kind.balances) add_field_src(kind.total, f);
    for (const LossLine::Period& p : capitalPeriods()) linkAtRate(*this, p.converted, p.incurred, p.rate);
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

// What is left of a kind: its years, pools or periods together.
double FormLOSS::available(std::string_view kind) {
    double x = 0;
    for (const std::string& f : lossBalances(kind)) x += val(f);
    return x;
}

// Limited partnership losses available: both pools.
void FormLOSS::limit_total_cal() { setResult(available("limit")); }
// Restricted farm, farming or fishing and non-capital losses of the years kept.
void FormLOSS::restrictFarm_total_cal() { setResult(available("restrictFarm")); }
void FormLOSS::farm_total_cal() { setResult(available("farm")); }
void FormLOSS::nonCapital_total_cal() { setResult(available("nonCapital")); }

// Net capital losses of each period converted to the current inclusion rate;
// those of 2000 at the taxpayer's own rate on CARRY, nothing without a rate.
void FormLOSS::convertPeriod(std::size_t period) {
    const LossLine::Period& p = capitalPeriods().at(period - 1);
    setAtCurrentRate(p.rate, val(p.incurred));
}
void FormLOSS::capital_total_cal() { setResult(available("capital")); }
// Listed personal property losses of the years kept.
void FormLOSS::personal_total_cal() { setResult(available("personal")); }

// ---- The lines that take the claims

void linkLossLine(FormBase& type, const LossLine& line) {
    // A field of the line's own form is linked without the form's name.
    auto link = [&](std::string_view field, std::string_view form) {
        type.add_field_src(line.line, field, form == line.form ? std::string_view() : form);
    };
    for (const LossLine::Kind& k : line.kinds) {
        link(k.claim, "LOSS");
        link(k.total, "LOSS");
        if (k.upTo) link(k.upTo, line.form);
    }
    for (const auto& [form, field] : line.slips) type.add_field_src(line.line, field, form);
    if (line.room) {
        if (line.room->overCopies)
            type.add_field_src(line.line, line.room->field, line.room->form);
        else
            link(line.room->field, line.room->form);
        return;
    }
    link("line236", "T1");
    for (const char* d : deductionsInOrder()) {
        if (std::string_view(d) == line.line) break;
        link(d, "T1");
    }
}

double calculatedLossLine(std::string_view kind) {
    const LossLine& line = lossLineOf(kind);
    const ReturnLine amount = [&line](std::string_view field, std::string_view form) {
        return val(field, form == line.form ? std::string_view() : form);
    };
    const ReturnLine total = [](std::string_view field, std::string_view form) { return fieldSumValue(field, form); };
    return workOutLossLine(line, amount, total).amount();
}

std::span<const EntryCap> lossClaimCaps() {
    static const std::vector<EntryCap> claims = [] {
        std::vector<EntryCap> caps;
        for (const LossLine::Kind& kind : lossKinds())
            caps.push_back({kind.claim.c_str(), kind.total.c_str(), kind.claimCap});
        return caps;
    }();
    return claims;
}

// A claim is at most its total.
bool FormLOSS::form_validate(FieldData* f) { return withinCap(*this, f, lossClaimCaps()); }

}  // namespace qm
