/*
 * Works out a deduction and a pension adjustment, each as the lesser of two amounts. The links in
 * add_cal_srcs name the fields that the calculations read, so a new operand has to be added in
 * both places.
 */
#include "forms/federal/FormRC267.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/federal/ForeignPlans.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormRC267s::init() {
    FormBase::init();
    add_formData();
}

void FormRC267::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"part1_line1", "part1_line2", "line5124", "line5122", "part2_line1"}) new_field(f, fieldTypeMoney);
    new_field("part2_line2", fieldTypeMoney, subTypeNone, -1, foreignPlans::adjustmentLimitText().c_str());
    new_field("line5123", fieldTypeMoney);  // pension adjustment
}

void FormRC267s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line5124", {"part1_line1", "part1_line2"});
    links(t, "part2_line1", {"line5122"});
    links(t, "line5123", {"part2_line1", "part2_line2"});
}

QM_METHODS_BEGIN(FormRC267, FormData)
    QM_CAL(line5124_cal)
    QM_CAL(part2_line1_cal)
    QM_CAL(line5123_cal)
QM_METHODS_END

// Part 1: the deduction, the contributions or the limit, whichever is less (T1 line 207).
void FormRC267::line5124_cal() { setResult(std::min(val("part1_line1"), val("part1_line2"))); }
// Part 2: the pension adjustment, 18 % of the compensation, at most 22,000 (T1 line 206).
void FormRC267::part2_line1_cal() { setResult(val("line5122") * foreignPlans::adjustmentRate); }
// The cap applies after the rate: compensation of 100,000 gives 18,000 and stays, while 150,000
// gives 27,000 and is held to 22,000.
void FormRC267::line5123_cal() { setResult(std::min(val("part2_line1"), val("part2_line2"))); }

// Looks at the two results, so entries that lead to neither amount give -1.
int FormRC267::printNum() { return field("line5124")->numValue != 0 || field("line5123")->numValue != 0 ? 0 : -1; }

}  // namespace qm
