/*
 * Works out a pension contribution deduction as a chain of fields. Slip totals give line3, then
 * three blocks each allow the least of what is still undeducted and what a yearly limit permits.
 * Block 1 ends in line11, block 2 in line20 and block 3 in line30, and line35 adds them to line3.
 * Blocks 2 and 3 depend on the results before them, because those amounts use up their limit.
 */
#include "forms/federal/FormRPP.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr double annualLimit = year::rppAnnualLimit;  // past service before 1990, per year
// The limit fields of blocks 1, 2 and 3 in that order. They have no calculation method, so a limit
// field missing from this list would keep the "0" it is declared with.
const char* const annualLimits[] = {"line7", "line15", "line24"};

}  // namespace

void FormRPPs::init() {
    FormBase::init();
    add_formData();
}

void FormRPP::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"line1_1", "line1", "line2", "line3", "line4", "line5", "line6"}) new_field(f, fieldTypeMoney);
    // The "0" is only a starting text, since init_value writes the yearly limit over it. The same
    // holds for line15 and line24.
    new_field("line7", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("line8", fieldTypeMoney);
    new_field("line8_1", fieldTypeNumber);
    for (const char* f : {"line9", "line10", "line11", "line12", "line13", "line14_1", "line14"})
        new_field(f, fieldTypeMoney);
    new_field("line15", fieldTypeMoney, subTypeNone, -1, "0");
    for (const char* f : {"line16", "line17", "line18", "line18_1", "line19", "line19_1", "line20"})
        new_field(f, fieldTypeMoney);
    pageNum = 2;
    for (const char* f : {"line21", "line22", "line23", "line23_1"}) new_field(f, fieldTypeMoney);
    new_field("line24", fieldTypeMoney, subTypeNone, -1, "0");
    for (const char* f : {"line25", "line26", "line27", "line28", "line28_1", "line29_1", "line29", "line30", "line31",
                          "line32", "line33", "line34", "line35"})
        new_field(f, fieldTypeMoney);
}

// The three annual limits of the worksheet.
void FormRPP::init_value() {
    // line8_cal multiplies by the constant itself and does not read line7, so a different value in
    // one of these fields leaves line8 as it was.
    for (const char* f : annualLimits) field(f)->setFieldValue(formatF0(annualLimit));
}

// Each entry names a result and the fields it is worked out from; a name with a form in front,
// such as "T4 box20", is read from that form. A source that a method reads should be listed here
// too, or the result can go stale when that source changes.
void FormRPPs::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"T4 box20", "T4A box32"});
    links(t, "line2", {"T4 box74", "T4 box75", "T4A pre1990Service"});
    links(t, "line3", {"line1_1", "line1", "line2"});
    links(t, "line6", {"line4", "line5"});
    links(t, "line8", {"line8_1"});
    links(t, "line9", {"line5"});
    links(t, "line10", {"line8", "line9"});
    links(t, "line11", {"line6", "line7", "line10"});
    links(t, "line14_1", {"line12", "line13"});
    links(t, "line14", {"line14_1"});
    links(t, "line16", {"line3"});
    links(t, "line17", {"line11"});
    links(t, "line18_1", {"line16", "line17"});
    links(t, "line18", {"line18_1"});
    links(t, "line19_1", {"line15", "line18"});
    links(t, "line19", {"line19_1"});
    links(t, "line20", {"line14", "line19"});
    links(t, "line23_1", {"line21", "line22"});
    links(t, "line23", {"line23_1"});
    links(t, "line25", {"line3"});
    links(t, "line26", {"line11"});
    links(t, "line27", {"line20"});
    links(t, "line28_1", {"line25", "line26", "line27"});
    links(t, "line28", {"line28_1"});
    links(t, "line29_1", {"line24", "line28"});
    links(t, "line29", {"line29_1"});
    links(t, "line30", {"line23", "line29"});
    links(t, "line31", {"line3"});
    links(t, "line32", {"line11"});
    links(t, "line33", {"line20"});
    links(t, "line34", {"line30"});
    links(t, "line35", {"line31", "line32", "line33", "line34"});
}

QM_METHODS_BEGIN(FormRPP, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line6_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line14_1_cal)
    QM_CAL(line14_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_1_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_1_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line23_1_cal)
    QM_CAL(line23_cal)
    QM_CAL(line25_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_cal)
    QM_CAL(line28_1_cal)
    QM_CAL(line28_cal)
    QM_CAL(line29_1_cal)
    QM_CAL(line29_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(line32_cal)
    QM_CAL(line33_cal)
    QM_CAL(line34_cal)
    QM_CAL(line35_cal)
QM_METHODS_END

// Line 1: pension plan contributions on the slips; line 2: the part for past service before 1990.
void FormRPP::line1_cal() { setResult(fieldSumValue("box20", "T4") + fieldSumValue("box32", "T4A")); }
void FormRPP::line2_cal() {
    setResult(fieldSumValue("box74", "T4") + fieldSumValue("box75", "T4") + fieldSumValue("pre1990Service", "T4A"));
}
// Line 3: current service and past service since 1990, deductible in full.
void FormRPP::line3_cal() { setResult(pos(val("line1_1") + val("line1") - val("line2"))); }

// Block 1: past service before 1990 while a contributor, at most 3,500 a year of service.
void FormRPP::line6_cal() { setResult(pos(val("line4") - val("line5"))); }
// line8_1 is a count of years, not money: 2 years give 7,000.
void FormRPP::line8_cal() { setResult(val("line8_1") * annualLimit); }
void FormRPP::line9_cal() { setResult(val("line5")); }
void FormRPP::line10_cal() { setResult(pos(val("line8") - val("line9"))); }
// Three ceilings meet here: what is left undeducted, one year's limit, and the limit for all years
// of service less earlier deductions. With line4 9,000, line5 4,000 and 2 years, line6 is 5,000,
// line7 3,500 and line10 3,000, so 3,000 is allowed.
void FormRPP::line11_cal() { setResult(std::min({val("line6"), val("line7"), val("line10")})); }

// Block 2: 3,500 less what line 3 and block 1 allow.
void FormRPP::line14_1_cal() { setResult(pos(val("line12") - val("line13"))); }
void FormRPP::line14_cal() { setResult(val("line14_1")); }
void FormRPP::line16_cal() { setResult(val("line3")); }
void FormRPP::line17_cal() { setResult(val("line11")); }
void FormRPP::line18_1_cal() { setResult(val("line16") + val("line17")); }
void FormRPP::line18_cal() { setResult(val("line18_1")); }
// With line3 400 and line11 2,000, line18 is 2,400 and 1,100 of the 3,500 is left. Once line18
// reaches the limit the floor gives zero and block 2 allows nothing.
void FormRPP::line19_1_cal() { setResult(pos(val("line15") - val("line18"))); }
void FormRPP::line19_cal() { setResult(val("line19_1")); }
// If line14 is 1,500 and line19 is 1,100, only 1,100 is allowed.
void FormRPP::line20_cal() { setResult(std::min(val("line14"), val("line19"))); }

// Block 3: 3,500 less what line 3 and blocks 1 and 2 allow.
void FormRPP::line23_1_cal() { setResult(pos(val("line21") - val("line22"))); }
void FormRPP::line23_cal() { setResult(val("line23_1")); }
void FormRPP::line25_cal() { setResult(val("line3")); }
void FormRPP::line26_cal() { setResult(val("line11")); }
void FormRPP::line27_cal() { setResult(val("line20")); }
void FormRPP::line28_1_cal() { setResult(val("line25") + val("line26") + val("line27")); }
void FormRPP::line28_cal() { setResult(val("line28_1")); }
// Continuing with 400, 2,000 and 1,100, line28 is 3,500 and block 3 gets nothing. Had block 2
// allowed only 600, 500 would remain here.
void FormRPP::line29_1_cal() { setResult(pos(val("line24") - val("line28"))); }
void FormRPP::line29_cal() { setResult(val("line29_1")); }
void FormRPP::line30_cal() { setResult(std::min(val("line23"), val("line29"))); }

// Line 35: the deduction, line 3 and the three blocks (T1 line 207).
void FormRPP::line31_cal() { setResult(val("line3")); }
void FormRPP::line32_cal() { setResult(val("line11")); }
void FormRPP::line33_cal() { setResult(val("line20")); }
void FormRPP::line34_cal() { setResult(val("line30")); }
// The sum itself has no ceiling. line3 is not limited and does not reduce block 1, so line3 of
// 3,800 and line11 of 3,000 give 6,800.
void FormRPP::line35_cal() { setResult(val("line31") + val("line32") + val("line33") + val("line34")); }

}  // namespace qm
