#include "forms/federal/FormT657.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/federal/FormCARRY.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

constexpr int chartRows = 10;
std::string cell(const char* column, int row) { return format("%@%i", column, row); }

// The columns of the chart of earlier gains: the rows each column has.
struct Column {
    const char* name;
    int first, last;
};
constexpr Column chartColumns[] = {{"colA_line", 1, 10}, {"colB_line", 1, 3}, {"colC_line", 4, 10}, {"colD_line", 4, 5},
                                   {"colE_line", 4, 10}, {"colF_line", 1, 10}, {"colG_line", 1, 10}};

constexpr double line24Limit = year::t657Line24Limit;

}  // namespace

void FormT657s::init() {
    FormBase::init();
    add_formData();
}

void FormT657::add_fields() {
    FormData::add_fields();
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    // Annual and cumulative gains limits.
    pageNum = 1;
    for (const char* f : {"line1", "line2_1", "line2", "line3", "line4", "line5", "line6", "line6_1", "line7", "line8", "line9",
                          "line10_1", "line10", "line_a", "line_b", "line11_1", "line11", "line12", "line13_1", "line13",
                          "line14", "line15", "line16", "line17", "line18", "line19", "line20", "line21", "line22",
                          "line22_1", "line23", "line23_1", "line24", "line25", "line26", "line27", "line28", "line29",
                          "line30_1", "line30", "line31"})
        money(f);
    // Lifetime limits and the deduction.
    pageNum = 2;
    new_field("line32", fieldTypeMoney, subTypeNone, -1, "0");
    for (const char* f : {"line33", "line34_1", "line34", "line35_0", "line35_1", "line35_2", "line35_3", "line35_4",
                          "line35_5", "line35", "line36", "line37_1", "line37"})
        money(f);
    new_field("line38", fieldTypeMoney, subTypeNone, -1, "0");
    for (const char* f : {"line39", "line40_1", "line40", "line41", "line42", "line43", "line43_1", "line44", "line45",
                          "line46", "line47", "line47_1"})
        money(f);
    // Gains of earlier years and the deductions claimed on them.
    pageNum = 3;
    for (const Column& c : chartColumns)
        for (int row = c.first; row <= c.last; ++row)
            new_field(cell(c.name, row), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    for (char line = 'a'; line <= 'k'; ++line) money((std::string("chart2_line_") + line).c_str());
    new_field("IR", fieldTypePercent, subTypeNone, 4);
}

// The two lifetime limits; the amount chosen on line 47_1 shows 0.
void FormT657::init_value() {
    field("line32")->setFieldValue(year::figureText(year::t657Line32Limit));
    field("line38")->setFieldValue(year::figureText(year::t657Line38Limit));
    field("line47_1")->noAutoClear = true;
}

void FormT657s::add_cal_srcs() {
    FormBase& t = *this;
    linkIfPresent(t, "line1", "line6683", "T2017");
    linkIfPresent(t, "line1", "line6690", "T2017");
    links(t, "line1", {"S3 line107", "S3 line110", "S3 line124"});
    links(t, "line2_1", {"line1"});
    links(t, "line2", {"line2_1"});
    links(t, "line3", {"S3 line173"});
    links(t, "line4", {"line2", "line3"});
    links(t, "line5", {"S3 line199"});
    links(t, "line6_1", {"S3 line176", "line5"});
    links(t, "line6", {"line6_1"});
    links(t, "line7", {"line5", "line6"});
    links(t, "line8", {"line3"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line10_1", {"line4", "line9"});
    links(t, "line10", {"line10_1"});
    links(t, "line_a", {"T1 line253", "line7"});
    linkIfPresent(t, "line_b", "line7", "T936");
    links(t, "line11_1", {"line_a", "line_b"});
    links(t, "line11", {"line11_1"});
    links(t, "line12", {"T1 line217"});
    links(t, "line13_1", {"line11", "line12"});
    links(t, "line13", {"line13_1"});
    links(t, "line14", {"line10", "line13"});
    links(t, "line22", {"line10"});
    links(t, "line23_1", {"line15", "line16", "line17", "line18", "line19", "line20", "line21", "line22_1", "line22"});
    links(t, "line23", {"line23_1"});
    links(t, "line26", {"colG_line1", "colG_line2", "colG_line3", "colG_line4", "colG_line5", "colG_line6", "colG_line7", "colG_line8", "colG_line9", "colG_line10"});
    links(t, "line27", {"line13"});
    linkIfPresent(t, "line28", "lineC", "T936");
    links(t, "line30_1", {"line24", "line25", "line26", "line27", "line28", "line29"});
    links(t, "line30", {"line30_1"});
    links(t, "line31", {"line23", "line30"});
    links(t, "chart2_line_c", {"chart2_line_b"});
    links(t, "chart2_line_e", {"chart2_line_d"});
    links(t, "chart2_line_g", {"chart2_line_f"});
    links(t, "chart2_line_i", {"chart2_line_h", "CARRY IR"});
    links(t, "chart2_line_k", {"chart2_line_a", "chart2_line_b", "chart2_line_c", "chart2_line_d", "chart2_line_e", "chart2_line_f", "chart2_line_g", "chart2_line_h", "chart2_line_i", "chart2_line_j"});
    links(t, "line33", {"chart2_line_k"});
    links(t, "line34_1", {"line32", "line33"});
    links(t, "line34", {"line34_1"});
    links(t, "line35_0", {"S3 line107"});
    links(t, "line35_1", {"S3 line110"});
    links(t, "line35_2", {"S3 line124"});
    linkIfPresent(t, "line35_3", "lineB", "T2017");
    linkIfPresent(t, "line35_4", "lineD", "T2017");
    links(t, "line35_5", {"line35_0", "line35_1", "line35_2", "line35_3", "line35_4"});
    links(t, "line35", {"line35_5"});
    links(t, "line36", {"S3 line173"});
    links(t, "line37_1", {"line35", "line36"});
    links(t, "line37", {"line37_1"});
    links(t, "line39", {"chart2_line_k"});
    links(t, "line40_1", {"line38", "line39"});
    links(t, "line40", {"line40_1"});
    linkIfPresent(t, "line41", "lineA", "T2017");
    linkIfPresent(t, "line42", "lineC", "T2017");
    links(t, "line43_1", {"line41", "line42"});
    links(t, "line43", {"line43_1"});
    links(t, "line44", {"line14", "line31", "line34", "line37", "line40", "line43"});
    links(t, "line45", {"line44", "line37"});
    links(t, "line46", {"line44", "line45"});
    links(t, "line47", {"line44", "line46", "line14", "line31", "line34", "line37", "line47_1"});
    for (int row = 4; row <= 5; ++row) links(t, cell("colE_line", row), {cell("colC_line", row), cell("colD_line", row)});
    for (int row = 6; row <= chartRows; ++row) links(t, cell("colE_line", row), {cell("colC_line", row)});
    for (int row = 1; row <= 3; ++row) links(t, cell("colF_line", row), {cell("colB_line", row)});
    for (int row = 4; row <= chartRows; ++row) links(t, cell("colF_line", row), {cell("colE_line", row)});
    for (int row = 1; row <= chartRows; ++row) links(t, cell("colG_line", row), {cell("colA_line", row), cell("colF_line", row)});
}

QM_METHODS_BEGIN(FormT657, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_1_cal)
    QM_CAL(line10_cal)
    QM_CAL(line_a_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line11_1_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_1_cal)
    QM_CAL(line23_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_cal)
    QM_CAL(line28_cal)
    QM_CAL(line30_1_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(chart2_line_c_cal)
    QM_CAL(chart2_line_e_cal)
    QM_CAL(chart2_line_g_cal)
    QM_CAL(chart2_line_i_cal)
    QM_CAL(chart2_line_k_cal)
    QM_CAL(line33_cal)
    QM_CAL(line34_1_cal)
    QM_CAL(line34_cal)
    QM_CAL(line35_0_cal)
    QM_CAL(line35_1_cal)
    QM_CAL(line35_2_cal)
    QM_CAL(line35_3_cal)
    QM_CAL(line35_4_cal)
    QM_CAL(line35_5_cal)
    QM_CAL(line35_cal)
    QM_CAL(line36_cal)
    QM_CAL(line37_1_cal)
    QM_CAL(line37_cal)
    QM_CAL(line39_cal)
    QM_CAL(line40_1_cal)
    QM_CAL(line40_cal)
    QM_CAL(line41_cal)
    QM_CAL(line42_cal)
    QM_CAL(line43_1_cal)
    QM_CAL(line43_cal)
    QM_CAL(line44_cal)
    QM_CAL(line45_cal)
    QM_CAL(line46_cal)
    QM_CAL(line47_cal)
    QM_CHART(colE_line_cal)
    QM_CHART(colF_line_cal)
    QM_CHART(colG_line_cal)
QM_METHODS_END

// Line 1: gains on qualified farm property, fishing property and small business shares, with their reserves.
void FormT657::line1_cal() { setResult(val("line107", "S3") + val("line110", "S3") + val("line124", "S3") + linkedValue("line6683", "T2017") + linkedValue("line6690", "T2017")); }
void FormT657::line2_1_cal() { setResult(val("line1")); }
// Line 2: half of line 1.
void FormT657::line2_cal() { setResult(val("line2_1") * year::capitalGainsInclusionRate); }
// Line 3: taxable capital gains from other years' reserves (Schedule 3 line 173).
void FormT657::line3_cal() { setResult(fieldSumValue("line173", "S3")); }
// Line 4: add lines 2 and 3.
void FormT657::line4_cal() { setResult(pos(val("line2") + val("line3"))); }
// Line 5: taxable capital gains of the year (Schedule 3 line 199).
void FormT657::line5_cal() { setResult(val("line199", "S3")); }
// Line 6: half of the capital gains from T3 slips.
void FormT657::line6_1_cal() { setResult(pos(val("line176", "S3"))); }
void FormT657::line6_cal() { setResult(val("line6_1") * year::capitalGainsInclusionRate); }
// Line 7: line 5 minus line 6 (may be negative).
void FormT657::line7_cal() { setResult(val("line5") - val("line6")); }
void FormT657::line8_cal() { setResult(val("line3")); }
// Line 9: add lines 7 and 8.
void FormT657::line9_cal() { setResult(pos(val("line7") + val("line8"))); }
// Line 10: line 4 or line 9, whichever is less.
void FormT657::line10_1_cal() { setResult(std::min(val("line4"), val("line9"))); }
void FormT657::line10_cal() { setResult(val("line10_1")); }
// Line a: net capital losses of other years claimed, at most line 7.
void FormT657::line_a_cal() { setResult(std::min(val("line253", "T1"), val("line7"))); }
// Line b: those counted as investment expenses (T936 line 7).
void FormT657::line_b_cal() { setResult(linkedValue("line7", "T936")); }
// Line 11: line a minus line b.
void FormT657::line11_1_cal() { setResult(pos(val("line_a") - val("line_b"))); }
void FormT657::line11_cal() { setResult(val("line11_1")); }
// Line 12: allowable business investment losses (T1 line 217).
void FormT657::line12_cal() { setResult(val("line217", "T1")); }
// Line 13: add lines 11 and 12.
void FormT657::line13_1_cal() { setResult(val("line11") + val("line12")); }
void FormT657::line13_cal() { setResult(val("line13_1")); }
// Line 14: annual gains limit.
void FormT657::line14_cal() { setResult(pos(val("line10") - val("line13"))); }
// Line 22: line 10.
void FormT657::line22_cal() { setResult(val("line10")); }
// Line 23: add lines 15 to 22.
void FormT657::line23_1_cal() { setResult(val("line15") + val("line16") + val("line17") + val("line18") + val("line19") + val("line20") + val("line21") + val("line22_1") + val("line22")); }
void FormT657::line23_cal() { setResult(val("line23_1")); }
// Line 26: the chart's column G.
void FormT657::line26_cal() { setResult(sumRows("colG_line%i", 1, 10)); }
void FormT657::line27_cal() { setResult(val("line13")); }
// Line 28: cumulative net investment loss (T936).
void FormT657::line28_cal() { setResult(linkedValue("lineC", "T936")); }
// Line 30: add lines 24 to 29.
void FormT657::line30_1_cal() { setResult(val("line24") + val("line25") + val("line26") + val("line27") + val("line28") + val("line29")); }
void FormT657::line30_cal() { setResult(val("line30_1")); }
// Line 31: cumulative gains limit.
void FormT657::line31_cal() { setResult(pos(val("line23") - val("line30"))); }
// Deductions of earlier years: line c, a quarter of line b.
void FormT657::chart2_line_c_cal() { setResult(val("chart2_line_b") / 4); }
// Line e: a third of line d.
void FormT657::chart2_line_e_cal() { setResult(val("chart2_line_d") / 3); }
// Line g: a third of line f.
void FormT657::chart2_line_g_cal() { setResult(val("chart2_line_f") / 3); }
// Line i: line h adjusted by last year's inclusion rate.
void FormT657::chart2_line_i_cal() {
    const double ir = knownRate2000();
    if (ir == 0) setResult0(0); else setResult(val("chart2_line_h") * (1 - 1 / (2 * ir)));
}
// Line k: the capital gains deductions of earlier years.
void FormT657::chart2_line_k_cal() { setResult(val("chart2_line_a") + val("chart2_line_b") - val("chart2_line_c") + val("chart2_line_d") - val("chart2_line_e") + val("chart2_line_f") - val("chart2_line_g") + val("chart2_line_h") - val("chart2_line_i") + val("chart2_line_j")); }
// Line 33: deductions of earlier years.
void FormT657::line33_cal() { setResult(val("chart2_line_k")); }
// Line 34: line 32 minus line 33.
void FormT657::line34_1_cal() { setResult(pos(val("line32") - val("line33"))); }
void FormT657::line34_cal() { setResult(val("line34_1")); }
// Line 35: gains of the year on the property of the first lifetime limit.
void FormT657::line35_0_cal() { setResult(val("line107", "S3")); }
void FormT657::line35_1_cal() { setResult(val("line110", "S3")); }
void FormT657::line35_2_cal() { setResult(val("line124", "S3")); }
void FormT657::line35_3_cal() { setResult(linkedValue("lineB", "T2017")); }
void FormT657::line35_4_cal() { setResult(linkedValue("lineD", "T2017")); }
void FormT657::line35_5_cal() { setResult(pos(val("line35_0") + val("line35_1") + val("line35_2") + val("line35_3") + val("line35_4"))); }
void FormT657::line35_cal() { setResult(val("line35_5") * year::capitalGainsInclusionRate); }
// Line 36: Schedule 3 line 173 of the first copy.
void FormT657::line36_cal() { setResult(val("line173", "S3")); }
// Line 37: add lines 35 and 36.
void FormT657::line37_1_cal() { setResult(val("line35") + val("line36")); }
void FormT657::line37_cal() { setResult(val("line37_1")); }
// Line 39: deductions of earlier years.
void FormT657::line39_cal() { setResult(val("chart2_line_k")); }
// Line 40: line 38 minus line 39.
void FormT657::line40_1_cal() { setResult(pos(val("line38") - val("line39"))); }
void FormT657::line40_cal() { setResult(val("line40_1")); }
// Lines 41 and 42: the reserves of the second lifetime limit.
void FormT657::line41_cal() { setResult(linkedValue("lineA", "T2017")); }
void FormT657::line42_cal() { setResult(linkedValue("lineC", "T2017")); }
// Line 43: half of lines 41 and 42.
void FormT657::line43_1_cal() { setResult(pos(val("line41") + val("line42"))); }
void FormT657::line43_cal() { setResult(val("line43_1") * year::capitalGainsInclusionRate); }
// Line 44: line 40 or line 43, whichever is less, when lines 14, 31 and 34 are each above line 37.
void FormT657::line44_cal() {
    const double l37 = val("line37");
    const bool above = val("line14") > l37 && val("line31") > l37 && val("line34") > l37;
    setResult(above ? std::min(val("line40"), val("line43")) : 0);
}
// Line 45: line 37, when line 44 applies.
void FormT657::line45_cal() {
    setResult(val("line44") != 0 ? pos(val("line37")) : 0);
}
// Line 46: add lines 44 and 45.
void FormT657::line46_cal() { setResult(val("line44") + val("line45")); }
// Line 47: the capital gains deduction, at most the amount chosen on line 47_1.
void FormT657::line47_cal() {
    double x = val("line44") != 0 ? val("line46")
                                   : std::min({val("line14"), val("line31"), val("line34"), val("line37")});
    if (!field("line47_1")->dispValue().empty()) x = std::min(x, val("line47_1"));
    setResult(x);
}

// The chart of earlier gains: column E the net of columns C and D, column F
// the amount deducted (column B, or column E), column G what remains of column A.
void FormT657::colE_line_cal(int row) {
    setResult(pos(val(cell("colC_line", row)) - (row <= 5 ? val(cell("colD_line", row)) : 0)));
}
void FormT657::colF_line_cal(int row) { setResult(val(cell(row <= 3 ? "colB_line" : "colE_line", row))); }
void FormT657::colG_line_cal(int row) { setResult(pos(val(cell("colA_line", row)) - val(cell("colF_line", row)))); }

// Line 24 is at most $2,000.
bool FormT657::form_validate(FieldData* field) {
    return withinLimit(field, "line24", line24Limit,
                       ("Line 24 can't be more than " + year::dollarText(line24Limit) + ".").c_str());
}

int FormT657::printNum() { return field("line47")->numValue != 0 ? 0 : -1; }

}  // namespace qm
