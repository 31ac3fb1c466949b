#include "forms/federal/FormCARRY.h"

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Provinces.h"
#include "model/Taxpayer.h"
#include "model/Services.h"

namespace qm {

namespace {
bool territory(std::string_view code) { return code == "NU" || code == "YT"; }
// A line of the tuition schedule of the province of residence; 0 without a province or in Quebec.
double provincialTuition(const char* line, const char* territoryLine) {
    if (!hasProvincialForms(currProvince)) return 0;
    return linkedValue(territory(currProvince) ? territoryLine : line, currProvince + "(S11)");
}
}  // namespace

const std::array<CarriedAmount, 9>& carriedAmounts() {
    static const std::array<CarriedAmount, 9> amounts = {{
        {"RRSP3", "RRSP1"},
        {"moving3", "moving1"},
        {"GST3", "GST1"},
        {"federalTuition3", "federalTuition1"},
        {"provincialTuition3", "provincialTuition1"},
        {"CNIL2", "CNIL1"},
        {"CNIL4", "CNIL3"},
        {"IR", "IR"},
        {"AMT3", "AMT1"},
    }};
    return amounts;
}

double knownRate2000(double rate) {
    return rate >= year::lowestInclusionRate2000 && rate <= year::highestInclusionRate2000 ? rate : 0;
}

double knownRate2000() { return knownRate2000(val("IR", "CARRY")); }

void FormCARRYs::init() {
    FormBase::init();
    add_formData();
}

void FormCARRY::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"RRSP1", "RRSP2", "RRSP3", "moving1", "moving2", "moving3", "GST1", "GST2", "GST3",
                          "federalTuition1", "federalTuition2", "federalTuition3", "provincialTuition1",
                          "provincialTuition2", "provincialTuition3", "CNIL1", "CNIL2", "CNIL3", "CNIL4"})
        new_field(f, fieldTypeMoney);
    new_field("IR", fieldTypePercent, subTypeNone, 4);  // capital gains inclusion rate
    for (const char* f : {"AMT1", "AMT2", "AMT3"}) new_field(f, fieldTypeMoney);
}

void FormCARRYs::add_cal_srcs() {
    add_field_src("RRSP2", "line208", "S7");
    add_field_src("RRSP3", "line14", "S7");
    links(*this, "moving3", {"moving1", "moving2", "T1-M carryForward"});
    add_field_src("GST2", "GST1");
    add_field_src("GST3", "line13", "GST370");
    add_field_src("federalTuition2", "line14", "S11");
    add_field_src("federalTuition3", "line25", "S11");
    // Every province's schedule is linked, so that a change on any of them or of the province counts.
    add_field_src("provincialTuition2", "dec31_province_internal", "ID");
    add_field_src("provincialTuition3", "dec31_province_internal", "ID");
    for (const year::Province& p : year::provinces) {
        if (!year::hasProvincialForms(p.code)) continue;
        const char* code = p.code;
        std::string form = std::string(code) + "(S11)";
        linkIfPresent(*this, "provincialTuition2", territory(code) ? "line14" : "line10", form);
        linkIfPresent(*this, "provincialTuition3", territory(code) ? "line25" : "line21", form);
    }
    add_field_src("CNIL2", "line16", "T936");
    add_field_src("CNIL4", "line19", "T936");
    add_field_src("AMT2", "line124", "T691");
    add_field_src("AMT3", "line129", "T691");
}

QM_METHODS_BEGIN(FormCARRY, FormData)
    QM_CAL(RRSP2_cal)
    QM_CAL(RRSP3_cal)
    QM_CAL(moving3_cal)
    QM_CAL(GST2_cal)
    QM_CAL(GST3_cal)
    QM_CAL(federalTuition2_cal)
    QM_CAL(federalTuition3_cal)
    QM_CAL(provincialTuition2_cal)
    QM_CAL(provincialTuition3_cal)
    QM_CAL(CNIL2_cal)
    QM_CAL(CNIL4_cal)
    QM_CAL(AMT2_cal)
    QM_CAL(AMT3_cal)
QM_METHODS_END

// RRSP contributions deducted this year and left for next year (Schedule 7).
void FormCARRY::RRSP2_cal() { setResult(val("line208", "S7")); }
void FormCARRY::RRSP3_cal() { setResult(val("line14", "S7")); }
// Moving expenses left for next year: the unclaimed amount plus this year's moves not deducted.
void FormCARRY::moving3_cal() {
    setResult(val("moving1") - val("moving2") + fieldSumValue("carryForward", "T1-M"));
}
// The GST/HST rebate of last year is income this year (T1 line 104).
void FormCARRY::GST2_cal() { setResult(val("GST1")); }
void FormCARRY::GST3_cal() { setResult(val("line13", "GST370")); }
// Federal tuition, education and textbook amounts (Schedule 11).
void FormCARRY::federalTuition2_cal() { setResult(val("line14", "S11")); }
void FormCARRY::federalTuition3_cal() { setResult(val("line25", "S11")); }
// Provincial amounts, from the schedule of the province of residence.
void FormCARRY::provincialTuition2_cal() { setResult(provincialTuition("line10", "line14")); }
void FormCARRY::provincialTuition3_cal() { setResult(provincialTuition("line21", "line25")); }
// Cumulative net investment loss (T936).
void FormCARRY::CNIL2_cal() { setResult(val("line16", "T936")); }
void FormCARRY::CNIL4_cal() { setResult(val("line19", "T936")); }
// Minimum tax carry-over (T691).
void FormCARRY::AMT2_cal() { setResult(val("line124", "T691")); }
void FormCARRY::AMT3_cal() { setResult(val("line129", "T691")); }

std::span<const EntryCap> carryClaimCaps() {
    static const EntryCap caps[] = {
        {"moving2", "moving1", "Can't be greater than the unused amount carry forward from last year."},
    };
    return caps;
}

// The moving expenses claimed are at most the amount carried forward.
bool FormCARRY::form_validate(FieldData* f) { return withinCap(*this, f, carryClaimCaps()); }

// The inclusion rate of 2000 is blank, 0 (not known) or a rate a 2000 return
// could have: a fraction typed for a percentage (0.72 for 72%) would make a
// loss of 2000 worth a hundred times as much.
bool FormCARRY::valueValid(const FieldData& f, std::string_view text) const {
    if (f.fieldName != "IR") return true;
    const double rate = roundTo(doubleValue(strip(strip(text, "%"), groupSep)) / 100, f.fieldDec + 2);
    if (rate == 0 || knownRate2000(rate) != 0) return true;
    setMsgBox("The inclusion rate of capital gains for 2000 can only be from 50%% to 75%%, or blank.");
    return false;
}

// A lower unclaimed amount lowers the claim with it.
void FormCARRY::Form_Change(FieldData* f) {
    if (f->fieldName != "moving1") return;
    FieldData* moving2 = field("moving2");
    if (moving2->numValue > f->numValue) moving2->setFieldValue(f->value);
}

}  // namespace qm
