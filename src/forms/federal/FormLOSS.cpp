#include "forms/federal/FormLOSS.h"

#include <string>

#include "forms/FormHelpers.h"
#include "forms/federal/FormCARRY.h"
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
    new_field("limit_amount8687", fieldTypeMoney);
    new_field("limit_amount1", fieldTypeMoney);
    new_field("limit_total", fieldTypeMoney);
    new_field("limit_thisyear", fieldTypeMoney);
    // The kinds kept by year, then the net capital losses by period, each
    // period's loss as incurred before the same loss converted.
    for (const char* kind : {"restrictFarm", "farm", "nonCapital", "capital", "personal"}) {
        for (const std::string& balance : lossBalances(kind)) {
            if (std::string_view(kind) == "capital") new_field(balance + "_1", fieldTypeMoney);
            new_field(balance, fieldTypeMoney);
        }
        new_field(format("%@_total", kind), fieldTypeMoney);
        new_field(format("%@_thisyear", kind), fieldTypeMoney);
    }
}

void FormLOSSs::add_cal_srcs() {
    for (const char* kind : {"limit", "restrictFarm", "farm", "nonCapital", "capital", "personal"})
        for (const std::string& f : lossBalances(kind)) add_field_src(format("%@_total", kind), f);
    for (const std::string& f : lossBalances("capital")) add_field_src(f, f + "_1");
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

// Net capital losses of each period converted to the current inclusion rate.
void FormLOSS::capital_amount1_cal() { setResult(val("capital_amount1_1")); }
void FormLOSS::capital_amount2_cal() { setResult(val("capital_amount2_1") * 3 / 4); }
void FormLOSS::capital_amount3_cal() { setResult(val("capital_amount3_1") * 2 / 3); }
// Period 4 at the taxpayer's own inclusion rate on CARRY; nothing without a rate.
void FormLOSS::capital_amount4_cal() {
    double rate = knownRate2000(val("IR", "CARRY"));
    if (rate == 0) {
        setResultText("0");
        return;
    }
    setResult(val("capital_amount4_1") / (rate * 2));
}
void FormLOSS::capital_amount5_cal() { setResult(val("capital_amount5_1")); }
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
        link(std::string(k.prefix) + "_thisyear", "LOSS");
        link(std::string(k.prefix) + "_total", "LOSS");
        if (k.upTo) link(k.upTo, line.form);
    }
    for (const auto& [form, field] : line.slips) type.add_field_src(line.line, field, form);
    if (line.room.form) {
        if (line.room.overCopies)
            type.add_field_src(line.line, line.room.field, line.room.form);
        else
            link(line.room.field, line.room.form);
    }
    if (!line.downToNil) return;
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
