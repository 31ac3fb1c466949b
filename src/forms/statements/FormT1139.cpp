#include "forms/statements/FormT1139.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/statements/StatementBlocks.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The parent's fiscal period ends on 31 December.
bool endsDec31() { return val("fiscal_to_month", "parent") == 12 && val("fiscal_to_day", "parent") == 31; }

// The day number of a date of the parent's fiscal period ("from" or "to"), or
// nothing when one of its parts is 0.
bool parentDate(const char* end, std::int64_t& day) {
    const std::string p = std::string("fiscal_") + end;
    const int y = static_cast<int>(val(p + "_year", "parent"));
    const int m = static_cast<int>(val(p + "_month", "parent"));
    const int d = static_cast<int>(val(p + "_day", "parent"));
    if (y == 0 || m == 0 || d == 0) return false;
    day = DateSerial(y, m, d);
    return true;
}

}  // namespace

void FormT1139s::init() { FormBaseChild::init(); }

void FormT1139::add_fields() {
    FormDataChild::add_fields();
    pageNum = 0;
    new_field("parent_lineE", fieldTypeMoney);
    new_field("parent_lineJ", fieldTypeMoney);
    pageNum = 1;
    new_field("SIN", fieldTypeSIN);
    new_field("business_number", fieldTypeText);
    new_field("business1_lineA", fieldTypeMoney, subTypeNegative);
    for (const char* f : {"business1_lineB", "business1_lineC", "business1_lineD", "business1_lineE", "business1_lineF",
                          "business1_lineG", "business1_lineH", "business1_lineI", "business1_lineJ"})
        new_field(f, fieldTypeMoney);
    new_field("election1", fieldTypeText);
    new_field("election2", fieldTypeText);
    for (const char* f : {"cal_lineA", "cal_line_i", "cal_line_ii", "cal_lineB"}) new_field(f, fieldTypeMoney);
    new_field("cal_lineC", fieldTypeNumber);
    new_field("cal_lineD", fieldTypeNumber);
    new_field("cal_result", fieldTypeMoney);
}

// Links of the copy being attached: to its parent copy, then within the copy.
void FormT1139s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "SIN", {"parent SIN"});
    links(t, "business1_lineB", {"parent fiscal_to_month", "parent fiscal_to_day", "parent net_income"});
    links(t, "business1_lineF", {"parent fiscal_to_month", "parent fiscal_to_day", "parent net_income"});
    links(t, "cal_line_ii", {"parent capitalGain_deduction"});
    links(t, "cal_lineC", {"parent fiscal_to_year", "parent fiscal_to_month", "parent fiscal_to_day"});
    links(t, "cal_lineD", {"parent fiscal_from_year", "parent fiscal_from_month", "parent fiscal_from_day",
                           "parent fiscal_to_year", "parent fiscal_to_month", "parent fiscal_to_day"});
    links(t, "business1_lineC", {"business1_lineA", "business1_lineB"});
    links(t, "business1_lineE", {"business1_lineC", "business1_lineD"});
    links(t, "business1_lineH", {"business1_lineF", "business1_lineG"});
    links(t, "business1_lineJ", {"business1_lineH", "business1_lineI"});
    links(t, "cal_lineA", {"business1_lineF"});
    links(t, "cal_lineB", {"cal_line_i", "cal_line_ii"});
    links(t, "cal_result", {"cal_lineA", "cal_lineB", "cal_lineC", "cal_lineD"});
    links(t, "business1_lineG", {"cal_result"});
    links(t, "parent_lineE", {"business1_lineE"});
    links(t, "parent_lineJ", {"business1_lineJ"});
}

QM_METHODS_BEGIN(FormT1139, FormDataChild)
    QM_CAL(SIN_cal)
    QM_CAL(business1_lineB_cal)
    QM_CAL(business1_lineC_cal)
    QM_CAL(business1_lineE_cal)
    QM_CAL(business1_lineF_cal)
    QM_CAL(cal_lineA_cal)
    QM_CAL(cal_line_ii_cal)
    QM_CAL(cal_lineB_cal)
    QM_CAL(cal_lineC_cal)
    QM_CAL(cal_lineD_cal)
    QM_CAL(cal_result_cal)
    QM_CAL(business1_lineG_cal)
    QM_CAL(business1_lineH_cal)
    QM_CAL(business1_lineJ_cal)
    QM_CAL(parent_lineE_cal)
    QM_CAL(parent_lineJ_cal)
QM_METHODS_END

// The statement's social insurance number.
void FormT1139::SIN_cal() { setResultText(textOf("SIN", "parent")); }
// Line B: the statement's net income, when its fiscal period ends on 31 December.
void FormT1139::business1_lineB_cal() { endsDec31() ? setResult(val("net_income", "parent")) : setResult0(0); }
// Line C: line A plus line B.
void FormT1139::business1_lineC_cal() { setResult(val("business1_lineA") + val("business1_lineB")); }
// Line E: line C less line D, the business income for the tax year.
void FormT1139::business1_lineE_cal() { setResult(val("business1_lineC") - val("business1_lineD")); }
// Line F: the statement's net income, when its fiscal period ends on another day.
void FormT1139::business1_lineF_cal() { endsDec31() ? setResult0(0) : setResult(val("net_income", "parent")); }
// Additional business income, line A: line F.
void FormT1139::cal_lineA_cal() { setResult(val("business1_lineF")); }
// Line ii: the capital gains deduction claimed (T1 line 254).
void FormT1139::cal_line_ii_cal() { setResult(val("capitalGain_deduction", "parent")); }
// Line B: line i or line ii, whichever is less.
void FormT1139::cal_lineB_cal() { setResult(std::min(val("cal_line_i"), val("cal_line_ii"))); }
// Line C: days from the end of the fiscal period to 31 December of the tax year.
void FormT1139::cal_lineC_cal() {
    std::int64_t end = 0;
    if (parentDate("to", end))
        setResult(static_cast<double>(DateSerial(currTaxYear, 12, 31) - end));
    else
        setResult0(0);
}
// Line D: days in the fiscal period, both ends counted.
void FormT1139::cal_lineD_cal() {
    std::int64_t start = 0, end = 0;
    if (parentDate("from", start) && parentDate("to", end))
        setResult(static_cast<double>(end - start + 1));
    else
        setResult0(0);
}
// Additional business income: (line A - line B) x line C / line D.
void FormT1139::cal_result_cal() {
    const double days = val("cal_lineD");
    if (days == 0)
        setResult0(0);
    else
        setResult((val("cal_lineA") - val("cal_lineB")) * val("cal_lineC") / days);
}
// Line G: the additional business income.
void FormT1139::business1_lineG_cal() { setResult(val("cal_result")); }
// Line H: line F plus line G.
void FormT1139::business1_lineH_cal() { setResult(val("business1_lineF") + val("business1_lineG")); }
// Line J: line H less line I, the business income for the tax year.
void FormT1139::business1_lineJ_cal() { setResult(val("business1_lineH") - val("business1_lineI")); }
// Line E into the statement's T1139_lineE (the field itself stays empty).
void FormT1139::parent_lineE_cal() { storeInParent(*this, "T1139_lineE", val("business1_lineE")); }
// Line J into the statement's T1139_lineJ.
void FormT1139::parent_lineJ_cal() { storeInParent(*this, "T1139_lineJ", val("business1_lineJ")); }

void FormT1139::writeParent() {
    for (const char* f : {"parent_lineE", "parent_lineJ"})
        if (FieldData* p = field(f)) p->calculate();
}

void FormT1139::Form_Change(FieldData* field) { optionBox("election1", "election2", field); }

int FormT1139::printNum() {
    auto amount = [&](const char* f) { return field(f) ? field(f)->numValue : 0; };
    return amount("business1_lineE") != 0 || amount("business1_lineJ") != 0 ? 0 : -1;
}

// Detaching a child copy: the reconciled income it fed into its parent copy goes back to 0.
void FormT1139s::delete_formData(FormData* child) { detachChild(*this, child, {"T1139_lineE", "T1139_lineJ"}); }

}  // namespace qm
