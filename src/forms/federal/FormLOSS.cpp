#include "forms/federal/FormLOSS.h"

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
    add_field_src("limit_total", "limit_amount8687");
    add_field_src("limit_total", "limit_amount1");
    for (const auto& k : kKinds)
        for (int i = 1; i <= k.years; ++i) add_field_src(format("%@_total", k.prefix), format("%@_amount%i", k.prefix, i));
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

Line252Split line252Split() {
    auto amount = [](const std::string& field, const char* form) { return getFieldValue(field, form, 0).doubleValue(); };
    Line252Split split;
    split.claimed = line252Claims([&](const std::string& f) { return amount(f, "LOSS"); }, amount("line141", "T1"));
    split.taken = line252Taken(split.claimed, amount("line252", "T1"));
    return split;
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
