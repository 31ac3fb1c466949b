#include "forms/federal/FormT936.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

constexpr const char* line6811Message = "Line 6811 can't be greater than line 130 in form T1.";

}  // namespace

void FormT936s::init() {
    FormBase::init();
    add_formData();
}

void FormT936::add_fields() {
    FormData::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    // Investment expenses and income of the year.
    pageNum = 1;
    for (const char* f : {"line1", "line2", "line251", "line3", "line4", "line5"}) money(f);
    money("line6808", 0);
    for (const char* f : {"line7", "lineA_1", "lineA", "line8", "line9", "line10", "line6810_1"}) money(f);
    money("line6810", 0);
    money("line6811", 0);  // an input: a blank box is the starting amount 0
    for (const char* f : {"line13", "lineB_1", "lineB"}) money(f);
    // Cumulative amounts and chart A.
    pageNum = 2;
    for (const char* f : {"line14", "line15", "line16_1", "line16", "line17", "line18", "line19_1", "line19", "lineC"})
        money(f);
    for (int i = 1; i <= 12; ++i) money(format("chartA_line%d", i).c_str());
    money("line5365", 0);
    money("chartA_line14");
    money("chartA_line15");
}

// An amount typed on line 6810_1 shows, 0 included.
void FormT936::init_value() { field("line6810_1")->noAutoClear = true; }

void FormT936s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"T1 line221"});
    links(t, "line2", {"T1 line126"});
    links(t, "line251", {"T1 line251"});
    links(t, "line5", {"T1 line224"});
    links(t, "line7", {"chartA_line15", "T1 line253"});
    links(t, "lineA_1", {"line1", "line2", "line251", "line3", "line4", "line5", "line6808", "T1 line141", "T1 line232", "line7"});
    links(t, "lineA", {"lineA_1"});
    links(t, "line8", {"T1 line120", "T1 line121"});
    links(t, "line9", {"T1 line126"});
    links(t, "line6810", {"line6810_1", "T3 box26", "APPENDIX line9907", "T1 line251", "T1 line115", "T1 line130", "T1 line141"});
    links(t, "line13", {"chartA_line15"});
    links(t, "lineB_1", {"line8", "line9", "line10", "line6810", "line6811", "T1 line130", "line13"});
    links(t, "lineB", {"lineB_1"});
    links(t, "line14", {"lineA"});
    links(t, "line15", {"CARRY CNIL1"});
    links(t, "line16_1", {"line14", "line15"});
    links(t, "line16", {"line16_1"});
    links(t, "line17", {"lineB"});
    links(t, "line18", {"CARRY CNIL3"});
    links(t, "line19_1", {"line17", "line18"});
    links(t, "line19", {"line19_1"});
    links(t, "lineC", {"line16", "line19"});
    links(t, "chartA_line1", {"S3 line199"});
    links(t, "chartA_line2", {"S3 line173"});
    links(t, "chartA_line3", {"chartA_line1", "chartA_line2"});
    links(t, "chartA_line4", {"chartA_line1", "chartA_line3"});
    links(t, "chartA_line5", {"S3 line107", "S3 line110", "S3 line124"});
    links(t, "chartA_line6", {"S3 line192", "T2017 line6683", "T2017 line6690"});
    links(t, "chartA_line7", {"chartA_line5", "chartA_line6"});
    links(t, "chartA_line8", {"chartA_line7"});
    links(t, "chartA_line9", {"chartA_line4", "chartA_line8"});
    links(t, "chartA_line10", {"chartA_line9", "chartA_line3"});
    links(t, "chartA_line11", {"T3 box21"});
    links(t, "chartA_line12", {"T3 box30"});
    links(t, "line5365", {"chartA_line11", "chartA_line12"});
    links(t, "chartA_line14", {"line5365"});
    links(t, "chartA_line15", {"chartA_line3", "chartA_line9", "chartA_line10", "chartA_line14"});
}

QM_METHODS_BEGIN(FormT936, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line251_cal)
    QM_CAL(line5_cal)
    QM_CAL(line7_cal)
    QM_CAL(lineA_1_cal)
    QM_CAL(lineA_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line6810_cal)
    QM_CAL(line13_cal)
    QM_CAL(lineB_1_cal)
    QM_CAL(lineB_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_1_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_1_cal)
    QM_CAL(line19_cal)
    QM_CAL(lineC_cal)
    QM_CAL(chartA_line1_cal)
    QM_CAL(chartA_line2_cal)
    QM_CAL(chartA_line3_cal)
    QM_CAL(chartA_line4_cal)
    QM_CAL(chartA_line5_cal)
    QM_CAL(chartA_line6_cal)
    QM_CAL(chartA_line7_cal)
    QM_CAL(chartA_line8_cal)
    QM_CAL(chartA_line9_cal)
    QM_CAL(chartA_line10_cal)
    QM_CAL(chartA_line11_cal)
    QM_CAL(chartA_line12_cal)
    QM_CAL(line5365_cal)
    QM_CAL(chartA_line14_cal)
    QM_CAL(chartA_line15_cal)
QM_METHODS_END

// Line 1: carrying charges and interest (T1 line 221).
void FormT936::line1_cal() { setResult(val("line221", "T1")); }
// Line 2: a net rental loss.
void FormT936::line2_cal() { setResult(pos(-val("line126", "T1"))); }
// Line 3: limited partnership losses of other years (T1 line 251), an
// investment expense; the losses typed on line3 are others.
void FormT936::line251_cal() { setResult(val("line251", "T1")); }
// Line 5: half of the exploration and development expenses.
void FormT936::line5_cal() { setResult(val("line224", "T1") * year::t936Line5Share); }
// Line 7: net capital losses of other years counted as an investment expense.
void FormT936::line7_cal() { setResult(std::min(val("chartA_line15"), val("line253", "T1"))); }
// Total A: investment expenses (other expenses only with farm income or other deductions).
void FormT936::lineA_1_cal() {
    double x = val("line1") + val("line2") + val("line251") + val("line3") + val("line4") + val("line5") + val("line7");
    if (val("line141", "T1") != 0 || val("line232", "T1") != 0) x += val("line6808");
    setResult(x);
}
void FormT936::lineA_cal() { setResult(val("lineA_1")); }
// Line 8: dividends and interest.
void FormT936::line8_cal() { setResult(val("line120", "T1") + val("line121", "T1")); }
// Line 9: net rental income.
void FormT936::line9_cal() { setResult(pos(val("line126", "T1"))); }
// Line 6810: other property income, or the amount entered on line 6810_1.
void FormT936::line6810_cal() {
    if (field("line6810_1")->dispValue().empty()) {
        setResult(fieldSumValue("box26", "T3") + val("line9907", "APPENDIX"));
        return;
    }
    const bool income = val("line115", "T1") != 0 || val("line130", "T1") != 0 || val("line141", "T1") != 0 ||
                        val("line251", "T1") != 0;
    setResult(income ? val("line6810_1") : 0);
}
// Line 13: the net capital losses counted in chart A.
void FormT936::line13_cal() { setResult(val("chartA_line15")); }
// Total B: investment income.
void FormT936::lineB_1_cal() {
    double x = val("line8") + val("line9") + val("line10") + val("line6810") + val("line13");
    if (val("line130", "T1") != 0) x += val("line6811");
    setResult(x);
}
void FormT936::lineB_cal() { setResult(val("lineB_1")); }
// Line 14: total A.
void FormT936::line14_cal() { setResult(val("lineA")); }
// Line 15: investment expenses of earlier years.
void FormT936::line15_cal() { setResult(val("CNIL1", "CARRY")); }
// Line 16: add lines 14 and 15.
void FormT936::line16_1_cal() { setResult(val("line14") + val("line15")); }
void FormT936::line16_cal() { setResult(val("line16_1")); }
// Line 17: total B.
void FormT936::line17_cal() { setResult(val("lineB")); }
// Line 18: investment income of earlier years.
void FormT936::line18_cal() { setResult(val("CNIL3", "CARRY")); }
// Line 19: add lines 17 and 18.
void FormT936::line19_1_cal() { setResult(val("line17") + val("line18")); }
void FormT936::line19_cal() { setResult(val("line19_1")); }
// Line C: cumulative net investment loss.
void FormT936::lineC_cal() { setResult(pos(val("line16") - val("line19"))); }
// Chart A, line 1: taxable capital gains.
void FormT936::chartA_line1_cal() { setResult(val("line199", "S3")); }
void FormT936::chartA_line2_cal() { setResult(fieldSumValue("line173", "S3")); }
void FormT936::chartA_line3_cal() { setResult(pos(val("chartA_line1") + val("chartA_line2"))); }
void FormT936::chartA_line4_cal() {
    setResult(val("chartA_line3") != 0 ? pos(val("chartA_line1")) : 0);
}
// Line 5: gains eligible for the capital gains deduction.
void FormT936::chartA_line5_cal() { setResult(val("line107", "S3") + val("line110", "S3") + val("line124", "S3")); }
// Line 6: their reserves.
void FormT936::chartA_line6_cal() {
    if (val("line192", "S3") != 0) setResult(val("line6683", "T2017") + val("line6690", "T2017")); else setResult0(0);
}
void FormT936::chartA_line7_cal() { setResult(pos(val("chartA_line5") + val("chartA_line6"))); }
void FormT936::chartA_line8_cal() { setResult(val("chartA_line7") * year::capitalGainsInclusionRate); }
void FormT936::chartA_line9_cal() { setResult(pos(val("chartA_line4") - val("chartA_line8"))); }
void FormT936::chartA_line10_cal() {
    if (val("chartA_line9") != 0) setResult(std::min(val("chartA_line3"), val("chartA_line9"))); else setResult0(0);
}
// Lines 11 and 12: capital gains of T3 slips.
void FormT936::chartA_line11_cal() { setResult(fieldSumValue("box21", "T3")); }
void FormT936::chartA_line12_cal() { setResult(fieldSumValue("box30", "T3")); }
void FormT936::line5365_cal() { setResult(pos(val("chartA_line11") - val("chartA_line12"))); }
void FormT936::chartA_line14_cal() { setResult(val("line5365") * year::capitalGainsInclusionRate); }
// Line 15: the part that counts as an investment expense.
void FormT936::chartA_line15_cal() {
    const bool none = val("chartA_line3") == 0 || val("chartA_line9") == 0;
    setResult(none ? 0 : pos(val("chartA_line10") - val("chartA_line14")));
}

// Line 6811 is at most T1 line 130.
bool FormT936::form_validate(FieldData* field) {
    return withinLimit(field, "line6811", returnLine(*this, "T1", "line130"), line6811Message);
}

int FormT936::printNum() {
    for (const char* line : {"lineC", "line6808", "line6810", "line6811"})
        if (field(line)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
