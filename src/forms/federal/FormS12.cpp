/*
 * Sets up a sixteen-row receipt table and the chain that turns it into the home renovation amount.
 * The receipt amounts add up to line1, line3 takes off line2 and caps the rest, line5 takes off
 * the threshold held in line4, and line7 takes off line6. Every input a formula reads is also
 * declared as a source in add_cal_srcs, so a change to a formula needs the matching change there.
 */
#include "forms/federal/FormS12.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {
constexpr int kRows = 16;
constexpr double kLimit = year::s12Limit;
}  // namespace

void FormS12s::init() {
    FormBase::init();
    add_formData();
}

void FormS12::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (int i = 1; i <= kRows; ++i) {
        // Rows count from 1, giving date1 to desc16; the links and sumRows rebuild the amount
        // names from the same pattern.
        for (const char* f : {"date", "name", "GST", "desc"}) new_field(format("%@%i", f, i), fieldTypeText);
        new_field(format("amount%i", i), fieldTypeMoney);
    }
    for (const char* f : {"line1", "line2", "line3"}) new_field(f, fieldTypeMoney);
    new_field("line4", fieldTypeMoney, subTypeNone, 0, year::figureText(year::s12Line4).c_str());  // the threshold
    for (const char* f : {"line5", "line6", "line7"}) new_field(f, fieldTypeMoney);
}

void FormS12s::add_cal_srcs() {
    for (int i = 1; i <= kRows; ++i) add_field_src("line1", format("amount%i", i));
    add_field_src("line3", "line1");
    add_field_src("line3", "line2");
    add_field_src("line5", "line3");
    add_field_src("line5", "line4");
    add_field_src("line7", "line5");
    add_field_src("line7", "line6");
}

// With receipts of 12,000, line2 at 500, a limit of 10,000 and a threshold of 1,000, line3 is
// 10,000 and line5 is 9,000.
QM_METHODS_BEGIN(FormS12, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line5_cal)
    QM_CAL(line7_cal)
QM_METHODS_END

// Line 1: total of the receipts.
void FormS12::line1_cal() { setResult(sumRows("amount%i", 1, kRows)); }
// Line 3: line 1 minus line 2, at most 10,000 and not below 0.
void FormS12::line3_cal() { setResult(std::min(kLimit, pos(val("line1") - val("line2")))); }
// Line 5: line 3 minus the threshold of line 4.
void FormS12::line5_cal() { setResult(pos(val("line3") - val("line4"))); }
// Line 7: home renovation amount, line 5 minus line 6 (Schedule 1 line 368).
void FormS12::line7_cal() { setResult(pos(val("line5") - val("line6"))); }

int FormS12::printNum() { return field("line7")->numValue != 0 ? 0 : -1; }

}  // namespace qm
