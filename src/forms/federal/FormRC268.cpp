/*
 * Works out two separate results from contributions and plan figures. Part 1 holds the
 * contributions to a limit entered beside them, then to the RRSP room that S7 and T1 leave. Part 2
 * takes one of three alternative entries, in a fixed order of preference, and holds it to the
 * adjustment limit. The links tell which fields each calculation reads, on this form and on the
 * others.
 */
#include "forms/federal/FormRC268.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/federal/ForeignPlans.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// Part 2 entries: a typed 0 shows and counts as an entry.
const char* const shownZeros[] = {"part2_line2", "part2_line3_1", "part2_line4", "part2_line5_1"};

}  // namespace

void FormRC268s::init() {
    FormBase::init();
    add_formData();
}

void FormRC268::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"part1_line1", "part1_line2", "line5125", "part1_line4", "part1_line5", "part1_line6",
                          "part1_line7"})
        new_field(f, fieldTypeMoney);
    // No calculation fills this ceiling; it comes from the text given here, and line5123 reads it
    // back as a number.
    new_field("part2_line1", fieldTypeMoney, subTypeNone, -1, foreignPlans::adjustmentLimitText().c_str());
    for (const char* f : {"part2_line2", "part2_line3_1", "part2_line3", "part2_line4", "part2_line5_1", "part2_line5",
                          "part2_line6", "line5123"})
        new_field(f, fieldTypeMoney);
}

void FormRC268::init_value() {
    for (const char* f : shownZeros) field(f)->noAutoClear = true;
}

void FormRC268s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line5125", {"part1_line1", "part1_line2"});
    // A link names the form before the field, the reverse of the argument order of val.
    links(t, "part1_line4", {"S7 RRSPLimit"});
    links(t, "part1_line5", {"S7 line10", "T1 line209"});
    links(t, "part1_line6", {"part1_line4", "part1_line5"});
    links(t, "part1_line7", {"line5125", "part1_line6"});
    links(t, "part2_line3", {"part2_line3_1"});
    links(t, "part2_line5", {"part2_line5_1"});
    links(t, "part2_line6", {"part2_line4", "part2_line5"});
    // The raw entries part2_line3_1 and part2_line5_1 are sources too, because the calculation
    // tests them to choose its branch.
    links(t, "line5123", {"part2_line1", "part2_line2", "part2_line3_1", "part2_line3", "part2_line4", "part2_line5_1",
                          "part2_line6"});
}

QM_METHODS_BEGIN(FormRC268, FormData)
    QM_CAL(line5125_cal)
    QM_CAL(part1_line4_cal)
    QM_CAL(part1_line5_cal)
    QM_CAL(part1_line6_cal)
    QM_CAL(part1_line7_cal)
    QM_CAL(part2_line3_cal)
    QM_CAL(part2_line5_cal)
    QM_CAL(part2_line6_cal)
    QM_CAL(line5123_cal)
QM_METHODS_END

// Part 1: the contributions, at most the RRSP deduction room left (T1 line 207).
void FormRC268::line5125_cal() { setResult(std::min(val("part1_line1"), val("part1_line2"))); }
void FormRC268::part1_line4_cal() { setResult(val("RRSPLimit", "S7")); }
void FormRC268::part1_line5_cal() { setResult(val("line10", "S7") + val("line209", "T1")); }
// With a limit of 20,000 and 15,000 already used, 5,000 of room is left, so contributions of 8,000
// on line5125 give 5,000 on part1_line7.
void FormRC268::part1_line6_cal() { setResult(pos(val("part1_line4") - val("part1_line5"))); }
void FormRC268::part1_line7_cal() { setResult(std::min(val("line5125"), val("part1_line6"))); }

// Part 2: the pension adjustment (T1 line 206), from the first figures entered.
void FormRC268::part2_line3_cal() { setResult(val("part2_line3_1") * year::rc268Part2Rate); }
void FormRC268::part2_line5_cal() { setResult(val("part2_line5_1") * year::rc268Part2Rate); }
void FormRC268::part2_line6_cal() { setResult(std::max(val("part2_line4"), val("part2_line5"))); }
void FormRC268::line5123_cal() {
    const double limit = val("part2_line1");
    if (val("part2_line2") != 0)
        setResult(std::min(limit, val("part2_line2")));
    else if (val("part2_line3_1") != 0)
        setResult(std::min(limit, val("part2_line3")));
    else if (val("part2_line4") != 0 || val("part2_line5_1") != 0)
        setResult(std::min(limit, val("part2_line6")));
    else
        setResult(0);
}

// Tests part1_line7 and not line5125, so contributions without RRSP room left do not count here.
int FormRC268::printNum() { return field("part1_line7")->numValue != 0 || field("line5123")->numValue != 0 ? 0 : -1; }

}  // namespace qm
