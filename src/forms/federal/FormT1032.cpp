#include "forms/federal/FormT1032.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// The elected split may not exceed the maximum; a falling maximum lowers it.
constexpr EntryCap electedSplit{"lineE", "lineD", "Line E cannot exceed line D."};

// Age by the year of birth alone; a blank year counts as the tax year (age 0).
int age(const char* birthField) {
    const int year = fieldValue(birthField, "ID").intValue();
    return currTaxYear - (year == 0 ? currTaxYear : year);
}

}  // namespace

void FormT1032s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1032::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("split_rate", fieldTypePercent, subTypeNone, 6);
    new_field("line5344", fieldTypeMoney);
    new_field("lineK_internal", fieldTypeMoney);
    pageNum = 1;
    new_field("line6802", fieldTypeMoney, subTypeNone, 0);
    new_field("lineD", fieldTypeMoney);
    new_field("lineE", fieldTypeMoney);  // elected split-pension amount
    pageNum = 2;
    for (const char* f : {"lineH", "lineL", "lineK", "line6804", "line6805"}) new_field(f, fieldTypeMoney);
}

void FormT1032::add_internal_fields() {
    pageNum = 0;
    for (const char* f : {"lineB_1", "lineC_2", "lineD_1", "lineK_eligible", "lineK_eligible_internal"})
        new_field(f, fieldTypeMoney);
    // The pensioner and the transferee.
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("last_name", fieldTypeText, subTypeName);
    new_field("first_name", fieldTypeText, subTypeName);
    new_field("SIN", fieldTypeSIN);
    new_field("address", fieldTypeText);
    new_field("spouse_last_name", fieldTypeText, subTypeName, -1, nullptr, false, true);
    new_field("spouse_first_name", fieldTypeText, subTypeName, -1, nullptr, false, true);
    new_field("spouse_SIN", fieldTypeSIN, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_address", fieldTypeText);
    // The split.
    new_field("line6803", fieldTypeMonth);
    for (const char* f : {"line6802_1", "lineB", "lineC"}) new_field(f, fieldTypeMoney);
    new_field("lineC_1", fieldTypePercent, subTypeNone, -1, year::figureText(year::t1032LineC1Percent).c_str());
    pageNum = 2;
    new_field("lineF", fieldTypeMoney);
    new_field("lineG", fieldTypeMoney);
    new_field("lineJ", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    for (const char* f : {"line6804_1", "lineE_1", "lineA_1"}) new_field(f, fieldTypeMoney);
}

void FormT1032s::add_cal_srcs() { links(*this, "split_rate", {"line6802", "lineE"}); }

void FormT1032s::add_internal_srcs() {
    FormBase& t = *this;
    const std::initializer_list<std::string_view> ages = {"lineJ", "ID DOB_year", "ID spouse_DOB_year",
                                                          "WS line314_lineA_1"};
    links(t, "last_name", {"ID last_name"});
    links(t, "first_name", {"ID first_name"});
    links(t, "SIN", {"ID SIN"});
    // The transferee's return: these are spouse fields.
    links(t, "spouse_last_name", {"ID last_name"});
    links(t, "spouse_first_name", {"ID first_name"});
    links(t, "spouse_SIN", {"ID SIN"});
    links(t, "lineJ", {"T1 line115", "T1 line129", "WS line314_lineA"});

    links(t, "line6802", {"WS line314_lineA"});
    links(t, "line6802_1", {"line6802"});
    links(t, "lineB", {"line6803", "line6802_1"});
    links(t, "lineB_1", {"line6803", "WS line314_lineA_1"});
    links(t, "lineC", {"line6802", "line6803", "lineB"});
    links(t, "lineC_2", {"WS line314_lineA_1", "line6803", "lineB_1"});
    links(t, "lineD", {"lineC", "lineC_1", "lineE"});
    links(t, "lineD_1", {"lineC_2", "lineC_1"});
    links(t, "lineF", {"line6802"});
    links(t, "lineG", {"lineE"});
    links(t, "lineH", {"lineF", "lineG"});
    links(t, "lineK_eligible", ages);
    links(t, "lineK_eligible_internal", ages);
    links(t, "lineK", {"lineK_eligible", "lineE", "lineD_1", "WS line314_lineA_1"});
    links(t, "lineK_internal", {"lineK_eligible_internal", "lineE", "lineD_1", "WS line314_lineA_1"});
    links(t, "lineL", {"lineJ", "lineK"});
    links(t, "line5344", {"lineK_eligible_internal", "lineE", "lineK_internal"});
    links(t, "line6804", {"T4A pension_tax", "T4RIF pension_tax", "T4RSP pension_tax"});
    links(t, "line6804_1", {"line6804"});
    links(t, "lineE_1", {"lineE"});
    links(t, "lineA_1", {"line6802"});
    links(t, "line6805", {"line6804_1", "lineE_1", "lineA_1"});
}

QM_METHODS_BEGIN(FormT1032, FormData)
    QM_CAL(last_name_cal)
    QM_CAL(first_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(spouse_last_name_cal)
    QM_CAL(spouse_first_name_cal)
    QM_CAL(spouse_SIN_cal)
    QM_CAL(line6802_cal)
    QM_CAL(line6802_1_cal)
    QM_CAL(lineB_cal)
    QM_CAL(lineB_1_cal)
    QM_CAL(lineC_cal)
    QM_CAL(lineC_2_cal)
    QM_CAL(lineD_cal)
    QM_CAL(lineD_1_cal)
    QM_CAL(split_rate_cal)
    QM_CAL(lineF_cal)
    QM_CAL(lineG_cal)
    QM_CAL(lineH_cal)
    QM_CAL(lineJ_cal)
    QM_CAL(lineK_eligible_cal)
    QM_CAL(lineK_eligible_internal_cal)
    QM_CAL(lineK_cal)
    QM_CAL(lineK_internal_cal)
    QM_CAL(lineL_cal)
    QM_CAL(line5344_cal)
    QM_CAL(line6804_cal)
    QM_CAL(line6804_1_cal)
    QM_CAL(lineE_1_cal)
    QM_CAL(lineA_1_cal)
    QM_CAL(line6805_cal)
QM_METHODS_END

// The pensioner's and the transferee's names and numbers, from their identification forms.
void FormT1032::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormT1032::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormT1032::SIN_cal() { setResultText(textOf("SIN", "ID")); }
void FormT1032::spouse_last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormT1032::spouse_first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormT1032::spouse_SIN_cal() { setResultText(textOf("SIN", "ID")); }

// Line A: eligible pension income.
void FormT1032::line6802_cal() { setResult(val("line314_lineA", "WS")); }
void FormT1032::line6802_1_cal() { setResult(val("line6802")); }

// Line B: line A prorated by the months lived together.
void FormT1032::lineB_cal() { setResult(val("line6803") / 12 * val("line6802_1")); }
void FormT1032::lineB_1_cal() { setResult(val("line6803") / 12 * val("line314_lineA_1", "WS")); }

// Line C: line A, or line B when months are entered.
void FormT1032::lineC_cal() { setResult(val("line6803") == 0 ? val("line6802") : val("lineB")); }
void FormT1032::lineC_2_cal() {
    setResult(val("line6803") == 0 ? val("line314_lineA_1", "WS") : val("lineB_1"));
}

// Line D: the most that can be split, 50 % of line C; an elected amount above it comes down to it.
void FormT1032::lineD_cal() {
    setResult(val("lineC") * val("lineC_1"));
    lowerToCap(*this, electedSplit);
}
void FormT1032::lineD_1_cal() { setResult(val("lineC_2") * val("lineC_1")); }

// The elected split as a percentage of line A.
void FormT1032::split_rate_cal() {
    const double a = val("line6802");
    setResult(a == 0 ? 0 : val("lineE") / a * 100);
}

// Lines F to H: the pensioner's amount after the split.
void FormT1032::lineF_cal() { setResult(val("line6802")); }
void FormT1032::lineG_cal() { setResult(val("lineE")); }
void FormT1032::lineH_cal() { setResult(pos(val("lineF") - val("lineG"))); }

// Line J: the transferee's own eligible pension income, when the transferee has pension or RRSP income.
void FormT1032::lineJ_cal() {
    if (val("line115", "T1") == 0 && val("line129", "T1") == 0)
        setResult0(0);
    else
        setResult(val("line314_lineA", "WS"));
}

// The split counts only in part for a transferee under 65 from a pensioner 65 or older.
bool FormT1032::transferUnder65(bool withIncomeTest) {
    const bool ages = val("lineJ") < year::pensionAmount && age("DOB_year") > 64 && age("spouse_DOB_year") <= 64;
    return ages && (!withIncomeTest || val("line314_lineA_1", "WS") < year::t1032TransfereeIncomeLimit);
}
void FormT1032::lineK_eligible_cal() { setResult0(transferUnder65(true) ? 1 : 0); }
void FormT1032::lineK_eligible_internal_cal() { setResult0(transferUnder65(false) ? 1 : 0); }

// Line K: the split that counts for the transferee's pension amount.
double FormT1032::transferredAmount(const char* flag) {
    if (val(flag) != 1) return val("lineE");
    return std::min({val("lineE"), val("lineD_1"), val("line314_lineA_1", "WS")});
}
void FormT1032::lineK_cal() { setResult(transferredAmount("lineK_eligible")); }
void FormT1032::lineK_internal_cal() { setResult(transferredAmount("lineK_eligible_internal")); }

// Line L: the transferee's amount, line J plus line K.
void FormT1032::lineL_cal() { setResult(val("lineJ") + val("lineK")); }

// The split that does not count for the transferee's pension amount.
void FormT1032::line5344_cal() {
    const double e = val("lineE"), k = val("lineK_internal");
    setResult(val("lineK_eligible_internal") == 1 && e > k ? e - k : 0);
}

// Tax deducted on the pension income, and the share that moves with the split.
void FormT1032::line6804_cal() {
    setResult(fieldSumValue("pension_tax", "T4A") + fieldSumValue("pension_tax", "T4RIF") +
              fieldSumValue("pension_tax", "T4RSP"));
}
void FormT1032::line6804_1_cal() { setResult(val("line6804")); }
void FormT1032::lineE_1_cal() { setResult(val("lineE")); }
void FormT1032::lineA_1_cal() { setResult(val("line6802")); }
void FormT1032::line6805_cal() {
    const double a = val("lineA_1");
    if (a == 0)
        setResult0(0);
    else
        setResult(val("line6804_1") * val("lineE_1") / a);
}

// The elected split is at most line D.
bool FormT1032::form_validate(FieldData* field) { return withinCap(*this, field, std::span(&electedSplit, 1)); }

// Printed when a split is elected.
int FormT1032::printNum() { return field("lineE")->numValue != 0 ? 0 : -1; }

}  // namespace qm
