#include "forms/federal/FormT929.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr int expenseRows = 5;
constexpr double weeklyAmount = year::t929WeeklyAmount;    // per week of school attendance
constexpr double attendanceCap = year::t929AttendanceCap;  // yearly cap of the attendance amount
constexpr double weeksInYear = 52;

// Earned income: employment, disability benefits and self-employment (T1 lines).
const char* const earnedLines[] = {"line101", "line104", "line152", "line135", "line137",
                                   "line139", "line141", "line143"};
// Deductions taken off total income for line 5.
const char* const deductionLines[] = {"line207", "line208", "line209", "line212", "line214",
                                      "line217", "line219", "line220", "line221", "line222",
                                      "line224", "line229", "line231", "line232", "line235"};

}  // namespace

void FormT929s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT929::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line11", fieldTypeMoney);  // disability supports deduction
}

void FormT929::add_internal_fields() {
    pageNum = 1;
    for (int r = 1; r <= expenseRows; ++r) {
        new_field(format("service%d", r), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(format("name%d", r), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(format("SIN%d", r), fieldTypeSIN, subTypeNone, -1, nullptr, true);
        new_field(format("amount%d", r), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    for (const char* f : {"line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8"})
        new_field(f, fieldTypeMoney);
    new_field("line8_1", fieldTypeNumber);  // weeks of school attendance
    new_field("line9", fieldTypeMoney);
    new_field("line10", fieldTypeMoney);
}

void FormT929s::add_internal_srcs() {
    FormBase& t = *this;
    for (int r = 1; r <= expenseRows; ++r) add_field_src("line1", format("amount%d", r));
    links(t, "line3", {"line1", "line2"});
    for (const char* f : earnedLines) add_field_src("line4", f, "T1");
    links(t, "line4", {"T4A earnedIncome"});
    links(t, "line5", {"T1 line150"});
    for (const char* f : deductionLines) add_field_src("line5", f, "T1");
    links(t, "line6", {"line4"});
    links(t, "line7", {"line5", "line6"});
    links(t, "line8", {"line8_1"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line10", {"line4", "line9"});
    links(t, "line11", {"line3", "line10"});
}

QM_METHODS_BEGIN(FormT929, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
QM_METHODS_END

// Line 1: the expenses paid; line 3: less the part reimbursed.
void FormT929::line1_cal() { setResult(sumRows("amount%i", 1, expenseRows)); }
void FormT929::line3_cal() { setResult(pos(val("line1") - val("line2"))); }

// Line 4: earned income, a self-employment loss included.
void FormT929::line4_cal() {
    double income = fieldSumValue("earnedIncome", "T4A");
    for (const char* f : earnedLines) income += val(f, "T1");
    setResult(pos(income));
}
// Line 5: net income before this deduction (not floored).
void FormT929::line5_cal() {
    double income = val("line150", "T1");
    for (const char* f : deductionLines) income -= val(f, "T1");
    setResult(income);
}
void FormT929::line6_cal() { setResult(val("line4")); }
void FormT929::line7_cal() { setResult(pos(val("line5") - val("line6"))); }
// Line 8: $375 a week of school attendance; line 9: at most line 7 and $15,000.
void FormT929::line8_cal() { setResult(val("line8_1") * weeklyAmount); }
void FormT929::line9_cal() { setResult(std::min({val("line7"), val("line8"), attendanceCap})); }
void FormT929::line10_cal() { setResult(val("line4") + val("line9")); }
// Line 11: the deduction, line 3 or line 10, whichever is less.
void FormT929::line11_cal() { setResult(std::min(val("line3"), val("line10"))); }

// Weeks of attendance are at most 52.
bool FormT929::form_validate(FieldData* field) {
    if (field->fieldName == "line8_1" && doubleValue(validValue) > weeksInYear) {
        setMsgBox("Can't be greater than 52.");
        return false;
    }
    return true;
}

int FormT929::printNum() { return field("line11")->numValue != 0 ? 0 : -1; }

}  // namespace qm
