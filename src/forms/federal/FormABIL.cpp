#include "forms/federal/FormABIL.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/federal/LossClaims.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {
// Lines 1 to 6: the capital gains deductions claimed in earlier years, each at
// the inclusion rate of its years.
struct Deduction {
    const char* line;
    const char* claimed;
    RatePeriod period;
};
constexpr Deduction deductions[] = {
    {"line1", "line1_1", RatePeriod::before1988},     // 1985 to 1987
    {"line2", "line2_1", RatePeriod::of1988And1989},  // 1988 and 1989
    {"line3", "line3_1", RatePeriod::of1990To1999},   // 1990 to 1999
    {"line4", "line4_1", RatePeriod::of1990To1999},   // 2000, before February 28
    {"line5", "line5_1", RatePeriod::of2000},         // 2000, at the person's own rate
    {"line6", "line6_1", RatePeriod::after2000},      // 2001 and later
};
}  // namespace

void FormABILs::init() {
    FormBase::init();
    add_formData();
}

void FormABIL::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"lineA", "lineB", "lineC", "lineD", "lineD_1", "line1", "line1_1", "line2", "line2_1",
                          "line3", "line3_1", "line4", "line4_1", "line5", "line5_1", "line6", "line6_1", "line7",
                          "line8", "line9", "line10", "line11", "line12", "line13_1", "line13", "line14", "line15"})
        new_field(f, fieldTypeMoney);
}

void FormABILs::add_cal_srcs() {
    add_field_src("lineA", "line228", "T1");
    add_field_src("lineB", "line15");
    links(*this, "lineC", {"lineA", "lineB"});
    add_field_src("lineD_1", "lineC");
    add_field_src("lineD", "lineD_1");
    for (const Deduction& d : deductions) linkAtRate(*this, d.line, d.claimed, d.period);
    for (const Deduction& d : deductions) add_field_src("line7", d.line);
    for (int i = 8; i <= 12; ++i) add_field_src("line13_1", format("line%i", i));
    add_field_src("line13", "line13_1");
    links(*this, "line14", {"line7", "line13"});
    links(*this, "line15", {"lineA", "line14"});
}

QM_METHODS_BEGIN(FormABIL, FormData)
    QM_CAL(lineA_cal)
    QM_CAL(lineB_cal)
    QM_CAL(lineC_cal)
    QM_CAL(lineD_1_cal)
    QM_CAL(lineD_cal)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
QM_METHODS_END

// Line A: business investment loss, T1 line 228.
void FormABIL::lineA_cal() { setResult(val("line228", "T1")); }
// Line B: the reduction of line 15.
void FormABIL::lineB_cal() { setResult(val("line15")); }
// Line C: line A minus line B.
void FormABIL::lineC_cal() { setResult(val("lineA") - val("lineB")); }
void FormABIL::lineD_1_cal() { setResult(val("lineC")); }
// Line D: allowable business investment loss, one half of line C (T1 line 217).
void FormABIL::lineD_cal() { setResult(val("lineD_1") * year::capitalGainsInclusionRate); }

// Lines 1 to 6: capital gains deductions of earlier periods, each made full by
// the inclusion rate of its years; that of 2000 nothing while the rate on CARRY
// is not known.
void FormABIL::deductionMadeFull(int line) {
    const Deduction& d = deductions[line - 1];
    setFullAmount(d.period, val(d.claimed));
}

// Line 7: total of lines 1 to 6.
void FormABIL::line7_cal() { setResult(sumRows("line%i", 1, 6)); }

// Line 13: reductions of earlier years, lines 8 to 12.
void FormABIL::line13_1_cal() { setResult(sumRows("line%i", 8, 12)); }
void FormABIL::line13_cal() { setResult(val("line13_1")); }
// Line 14: line 7 minus line 13.
void FormABIL::line14_cal() { setResult(val("line7") - val("line13")); }
// Line 15: the reduction, the smaller of line A and line 14 (to Schedule 3 line 178).
void FormABIL::line15_cal() { setResult(std::min(val("lineA"), val("line14"))); }

int FormABIL::printNum() {
    return field("lineD")->numValue != 0 || field("line15")->numValue != 0 ? 0 : -1;
}

}  // namespace qm
