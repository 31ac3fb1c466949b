#include "forms/federal/FormS7.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormS7s::init() {
    FormBase::init();
    add_formData();
}

void FormS7::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("field129", fieldTypeMoney);  // income from HBP and LLP repayments not made

    pageNum = 1;
    new_field("RRSPLimit", fieldTypeMoney);
    for (const char* f : {"line1", "line2", "line3"}) new_field(f, fieldTypeMoney);
    new_field("line245", fieldTypeMoney, subTypeNone, 0);
    new_field("line245_1", fieldTypeMoney);
    new_field("line5", fieldTypeMoney);
    new_field("line246", fieldTypeMoney, subTypeNone, 0);
    new_field("line246_1", fieldTypeMoney);
    new_field("line262_1", fieldTypeMoney);
    new_field("line262", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line8", "line8_1", "line9", "line10", "line10_1"}) new_field(f, fieldTypeMoney);
    new_field("line240", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line12", "line208", "line14"}) new_field(f, fieldTypeMoney);
    new_field("line247", fieldTypeMoney, subTypeNone, 0);
    new_field("line259", fieldTypeText);
    new_field("line263", fieldTypeMoney, subTypeNone, 0);
    new_field("line264", fieldTypeText);
}

// An entered zero limit stays distinct from no limit.
void FormS7::init_value() {
    field("RRSPLimit")->noAutoClear = true;
    field("line10_1")->noAutoClear = true;
}

void FormS7s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"CARRY RRSP1"});
    links(t, "line245", {"line2", "line3"});
    links(t, "line245_1", {"line245"});
    links(t, "line5", {"line1", "line245_1"});
    links(t, "line8_1", {"line246", "line262"});
    links(t, "line8", {"line8_1"});
    links(t, "line9", {"line5", "line8"});
    links(t, "line10", {"line9", "line10_1", "line240", "RRSPLimit"});
    links(t, "line12", {"line10", "line240"});
    links(t, "line208", {"line9", "line12"});
    links(t, "line14", {"line9", "line208"});
    links(t, "field129", {"line246", "line246_1", "line262", "line262_1"});
    links(t, "line247", {"T4RSP box27"});
    links(t, "line263", {"T4RSP box25"});
}

QM_METHODS_BEGIN(FormS7, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line245_cal)
    QM_CAL(line245_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line12_cal)
    QM_CAL(line208_cal)
    QM_CAL(line14_cal)
    QM_CAL(field129_cal)
    QM_CAL(line247_cal)
    QM_CAL(line263_cal)
QM_METHODS_END

// Line 1: unused RRSP contributions from earlier years.
void FormS7::line1_cal() { setResult(val("RRSP1", "CARRY")); }
// Line 245: contributions of the year.
void FormS7::line245_cal() { setResult(val("line2") + val("line3")); }
void FormS7::line245_1_cal() { setResult(val("line245")); }
// Line 5: line 1 plus line 245.
void FormS7::line5_cal() { setResult(val("line1") + val("line245_1")); }
// Line 8: HBP and LLP repayments designated.
void FormS7::line8_1_cal() { setResult(val("line246") + val("line262")); }
void FormS7::line8_cal() { setResult(val("line8_1")); }
// Line 9: contributions available to deduct.
void FormS7::line9_cal() { setResult(pos(val("line5") - val("line8"))); }

// Line 10: contributions deducted, transfers excluded, within the deduction limit and the amount chosen.
// An empty limit sets none; an entered zero limits the deduction to 0.
void FormS7::line10_cal() {
    double amount = pos(val("line9") - val("line240"));
    FieldData* limit = field("RRSPLimit");
    if (!limit->dispValue().empty() && amount > limit->numValue) amount = limit->numValue;
    FieldData* chosen = field("line10_1");
    if (!chosen->dispValue().empty() && amount > chosen->numValue) amount = chosen->numValue;
    setResult(amount);
}

// Line 12: line 10 plus transfers.
void FormS7::line12_cal() { setResult(val("line10") + val("line240")); }
// Line 208: RRSP deduction, the lesser of lines 9 and 12.
void FormS7::line208_cal() { setResult(std::min(val("line9"), val("line12"))); }
// Line 14: unused contributions carried forward.
void FormS7::line14_cal() { setResult(val("line9") - val("line208")); }

// Income from HBP and LLP repayments not made (T1 line 129).
void FormS7::field129_cal() {
    setResult(pos(val("line246_1") - val("line246")) + pos(val("line262_1") - val("line262")));
}

// Lines 247 and 263: HBP and LLP withdrawals on the T4RSP slips.
void FormS7::line247_cal() { setResult(fieldSumValue("box27", "T4RSP")); }
void FormS7::line263_cal() { setResult(fieldSumValue("box25", "T4RSP")); }

double rrspOverContribution(FormData* s7) {
    auto amount = [s7](std::string_view name) {
        FieldData* f = s7 ? s7->field(name) : nullptr;
        return f ? f->fieldValue().doubleValue() : 0;
    };
    const double limit = amount("RRSPLimit");
    if (limit == 0) return 0;
    const double over = amount("line5") - (limit + year::rrspOverContributionAllowance);
    return over > 0 ? over : 0;
}

int FormS7::printNum() {
    auto nonZero = [this](const char* name) { return field(name)->numValue != 0; };
    if (nonZero("line8_1") || nonZero("line12") || nonZero("line14")) return 0;
    return !field("line259")->value.empty() || !field("line264")->value.empty() ? 0 : -1;
}

}  // namespace qm
