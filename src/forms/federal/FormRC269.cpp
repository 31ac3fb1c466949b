/*
 * Splits the contributions on line5119 between a credit and a deduction, and works out a pension
 * adjustment. Part A finds how much may still count as CPP contributions, after those already on
 * S1, and line5120 takes that much. Part B carries the remainder into the deduction, which is the
 * least of three amounts. The adjustment is independent of both and stays zero until calculatePA
 * is ticked.
 */
#include "forms/federal/FormRC269.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/federal/ForeignPlans.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

void FormRC269s::init() {
    FormBase::init();
    add_formData();
}

void FormRC269::add_fields() {
    FormData::add_fields();
    // Part A: contributions that count like CPP contributions.
    pageNum = 1;
    for (const char* f : {"partA_line1", "line5118", "partA_line3"}) new_field(f, fieldTypeMoney);
    new_field("partA_line3_1", fieldTypeMoney, subTypeNone, -1, year::figureText(year::cppBasicExemption).c_str());
    new_field("partA_line4", fieldTypeMoney);
    // The text is in percent, but partA_line5 multiplies by this field without dividing by 100, so
    // it relies on the percent type being read back as a fraction.
    new_field("partA_line4_1", fieldTypePercent, subTypeNone, 2,
              year::figureText(year::cppEmployeeRate * 100).c_str());
    for (const char* f : {"partA_line5", "partA_line5_1", "partA_line6", "line5119", "line5120"})
        new_field(f, fieldTypeMoney);
    // Part B: the deduction, and the pension adjustment.
    pageNum = 2;
    new_field("line5121", fieldTypeMoney);
    // A text field used as a tick box; its state is read through ticked.
    new_field("RPP_DPSP", fieldTypeText);
    for (const char* f : {"partB_line2", "partB_line3", "line5122", "partB_line4"}) new_field(f, fieldTypeMoney);
    new_field("partB_line5", fieldTypeMoney, subTypeNone, -1, year::figureText(year::rc269PartBLine5).c_str());
    new_field("partB_line6", fieldTypeMoney);
    new_field("calculatePA", fieldTypeText);
    new_field("PA_line1", fieldTypeMoney);
    new_field("PA_line1_1", fieldTypeMoney);
    new_field("PA_line2", fieldTypeMoney, subTypeNone, -1, foreignPlans::adjustmentLimitText().c_str());
    new_field("line5123", fieldTypeMoney);  // pension adjustment
}

void FormRC269s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "partA_line1", {"T4 box26"});
    links(t, "partA_line3", {"partA_line1", "line5118", "S8 CPPContributionLimit"});
    links(t, "partA_line4", {"partA_line3", "partA_line3_1"});
    links(t, "partA_line5", {"partA_line4", "partA_line4_1"});
    links(t, "partA_line5_1", {"S1 line308"});
    links(t, "partA_line6", {"partA_line5", "partA_line5_1"});
    links(t, "line5120", {"partA_line6", "line5119"});
    // The tick box is a source as well, since ticking it changes the result with no amount
    // changed.
    links(t, "partB_line2", {"RPP_DPSP", "line5119", "line5120"});
    links(t, "partB_line3", {"line5121", "partB_line2"});
    links(t, "partB_line4", {"line5122"});
    links(t, "partB_line6", {"partB_line3", "partB_line4", "partB_line5"});
    links(t, "PA_line1_1", {"calculatePA", "line5122"});
    links(t, "PA_line1", {"PA_line1_1"});
    links(t, "line5123", {"PA_line1", "PA_line2"});
}

QM_METHODS_BEGIN(FormRC269, FormData)
    QM_CAL(partA_line1_cal)
    QM_CAL(partA_line3_cal)
    QM_CAL(partA_line4_cal)
    QM_CAL(partA_line5_cal)
    QM_CAL(partA_line5_1_cal)
    QM_CAL(partA_line6_cal)
    QM_CAL(line5120_cal)
    QM_CAL(partB_line2_cal)
    QM_CAL(partB_line3_cal)
    QM_CAL(partB_line4_cal)
    QM_CAL(partB_line6_cal)
    QM_CAL(PA_line1_1_cal)
    QM_CAL(PA_line1_cal)
    QM_CAL(line5123_cal)
QM_METHODS_END

// Part A: contributions on earnings up to the maximum, less the CPP contributions through employment.
void FormRC269::partA_line1_cal() { setResult(fieldSumValue("box26", "T4")); }
// The slips and line5118 are added before the cap, so together they share one S8 limit.
void FormRC269::partA_line3_cal() {
    setResult(std::min(val("partA_line1") + val("line5118"), val("CPPContributionLimit", "S8")));
}
void FormRC269::partA_line4_cal() { setResult(pos(val("partA_line3") - val("partA_line3_1"))); }
void FormRC269::partA_line5_cal() { setResult(val("partA_line4") * val("partA_line4_1")); }
void FormRC269::partA_line5_1_cal() { setResult(val("line308", "S1")); }
// Room left for the credit: with 2,000 on partA_line5 and 1,500 already on S1, it is 500. If
// line5119 is 800, line5120 takes 500 and partB_line2 receives the other 300.
void FormRC269::partA_line6_cal() { setResult(pos(val("partA_line5") - val("partA_line5_1"))); }
// Line 5120: the contributions that count as CPP contributions among the credits.
void FormRC269::line5120_cal() { setResult(std::min(val("partA_line6"), val("line5119"))); }

// Part B: the deduction (T1 line 207), at most 9 % of the compensation and 11,000.
void FormRC269::partB_line2_cal() {
    // Ticking RPP_DPSP drops the remainder from the deduction altogether; line5121 still counts in
    // partB_line3.
    setResult(ticked("RPP_DPSP") ? 0 : pos(val("line5119") - val("line5120")));
}
void FormRC269::partB_line3_cal() { setResult(val("line5121") + val("partB_line2")); }
void FormRC269::partB_line4_cal() { setResult(val("line5122") * year::rc269PartBLine4Rate); }
void FormRC269::partB_line6_cal() {
    // With 6,000 on partB_line3 and compensation of 60,000, the 9 % share is 5,400, which is below
    // both 6,000 and 11,000 and becomes the deduction.
    setResult(std::min({val("partB_line3"), val("partB_line4"), val("partB_line5")}));
}
// The pension adjustment (T1 line 206), when asked for.
void FormRC269::PA_line1_1_cal() { setResult(ticked("calculatePA") ? val("line5122") : 0); }
// Unticked, PA_line1_1 is zero, so this line and line5123 are zero too, while line5122 still
// serves partB_line4.
void FormRC269::PA_line1_cal() { setResult(val("PA_line1_1") * foreignPlans::adjustmentRate); }
void FormRC269::line5123_cal() { setResult(std::min(val("PA_line1"), val("PA_line2"))); }

int FormRC269::printNum() {
    // One non-zero result among the three is enough; entries alone give -1.
    for (const char* f : {"line5120", "partB_line6", "line5123"})
        if (field(f)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
