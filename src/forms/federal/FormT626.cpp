#include "forms/federal/FormT626.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"

namespace qm {

namespace {

constexpr double daysInYear = year::daysInYear;
constexpr double incomeLimit = year::t626IncomeLimit;  // the qualifying income of a full year abroad

}  // namespace

void FormT626s::init() {
    FormBase::init();
    add_formData();
}

void FormT626::add_fields() {
    FormData::add_fields();
    // The qualifying period and the employer.
    pageNum = 1;
    new_field("tax_year", fieldTypeText);
    new_field("employee_name", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    for (const char* f : {"exceeding_six_months_yes", "exceeding_six_months_no", "from_year", "from_month", "from_day",
                          "to_year", "to_month", "to_day", "other_than_CIDA_yes", "other_than_CIDA_no",
                          "outside_canada_yes", "outside_canada_no", "exploration", "construction", "contract_wth_UN",
                          "obtain_contract", "country1", "country2", "country3", "belong_to_categories_yes",
                          "belong_to_categories_no", "person", "partnership", "corporation", "employer_name",
                          "employer_account", "tax_office"})
        new_field(f, fieldTypeText);
    // The credit.
    pageNum = 2;
    for (const char* f : {"line6770_2", "line6770", "line6770_1"}) new_field(f, fieldTypeNumber);
    for (const char* f : {"line2_1", "line2", "line3", "line4", "line5"}) new_field(f, fieldTypeMoney);
    for (const char* f : {"prorate3", "prorate4", "prorate5", "other_expense"}) new_field(f, fieldTypeText);
    for (const char* f : {"line6_1", "line6", "line6772", "line6772_1", "line8", "line9", "line10", "line11", "line12",
                          "line13", "line6773_1", "line6773", "lineG", "line15", "line16", "lineH", "lineH_1",
                          "lineG_1", "lineE_F", "lineE", "lineF", "line6774"})
        new_field(f, fieldTypeMoney);
}

void FormT626s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "employee_name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "line6770_2", {"T4 box73"});
    links(t, "line6770_1", {"line6770", "line6770_2"});
    links(t, "lineE", {"line6770_1"});
    links(t, "line2_1", {"T4 box72"});
    links(t, "line3", {"T1 line212", "prorate3", "line6770_1"});
    links(t, "line4", {"T1 line207", "prorate4", "line6770_1"});
    links(t, "line5", {"T1 line229", "prorate5", "line6770_1"});
    links(t, "line6_1", {"line3", "line4", "line5"});
    links(t, "line6", {"line6_1"});
    links(t, "line6772", {"line2", "line2_1", "line6"});
    links(t, "line6772_1", {"line6772"});
    links(t, "lineF", {"line6772_1"});
    links(t, "line8", {"T1 line236"});
    links(t, "line9", {"T1 line248"});
    links(t, "line10", {"T1 line249"});
    links(t, "line11", {"T1 line253"});
    links(t, "line12", {"T1 line254"});
    links(t, "line13", {"T1 line250", "T1 line256"});
    links(t, "line6773_1", {"line9", "line10", "line11", "line12", "line13"});
    links(t, "line6773", {"line6773_1"});
    links(t, "lineG", {"line8", "line6773"});
    links(t, "line15", {"S1 col1_line7", "S1 col2_line7", "S1 col3_line7", "S1 col4_line7"});
    links(t, "line16", {"S1 line350"});
    links(t, "lineH", {"line15", "line16"});
    links(t, "lineE_F", {"lineE", "lineF"});
    links(t, "lineG_1", {"lineG"});
    links(t, "lineH_1", {"lineH"});
    links(t, "line6774", {"lineE_F", "lineG_1", "lineH_1"});
}

QM_METHODS_BEGIN(FormT626, FormData)
    QM_CAL(employee_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(line6770_2_cal)
    QM_CAL(line6770_1_cal)
    QM_CAL(lineE_cal)
    QM_CAL(line2_1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line6772_cal)
    QM_CAL(line6772_1_cal)
    QM_CAL(lineF_cal)
    QM_CAL(lineE_F_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line6773_1_cal)
    QM_CAL(line6773_cal)
    QM_CAL(lineG_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(lineH_cal)
    QM_CAL(lineG_1_cal)
    QM_CAL(lineH_1_cal)
    QM_CAL(line6774_cal)
QM_METHODS_END

// The employee, from the identification form.
void FormT626::employee_name_cal() { setResultText(identificationName()); }
void FormT626::SIN_cal() { setResultText(textOf("SIN", "ID")); }

// Line 6770: days of work abroad, those of the T4 slips at most a year.
void FormT626::line6770_2_cal() { setResult(std::min(daysInYear, fieldSumValue("box73", "T4"))); }
void FormT626::line6770_1_cal() { setResult(val("line6770") + val("line6770_2")); }
// Line E: 80,000 prorated by the days abroad.
void FormT626::lineE_cal() { setResult(val("line6770_1") / daysInYear * incomeLimit); }
// Line 2: qualifying employment income earned abroad.
void FormT626::line2_1_cal() { setResult(fieldSumValue("box72", "T4")); }

// A deduction of the T1, prorated by the days abroad when its box is ticked.
double FormT626::byDays(const char* line, const char* prorate) {
    const double x = val(line, "T1");
    return ticked(prorate) ? x * val("line6770_1") / daysInYear : x;
}
// Lines 3 to 5: RPP contributions, union dues and other employment expenses.
void FormT626::line3_cal() { setResult(byDays("line212", "prorate3")); }
void FormT626::line4_cal() { setResult(byDays("line207", "prorate4")); }
void FormT626::line5_cal() { setResult(byDays("line229", "prorate5")); }
void FormT626::line6_1_cal() { setResult(val("line3") + val("line4") + val("line5")); }
void FormT626::line6_cal() { setResult(val("line6_1")); }
// Line 6772: net qualifying foreign employment income.
void FormT626::line6772_cal() { setResult(pos(val("line2") + val("line2_1") - val("line6"))); }
void FormT626::line6772_1_cal() { setResult(val("line6772")); }
// Line F: 80 % of line 6772.
void FormT626::lineF_cal() { setResult(val("line6772_1") * year::t626LineFRate); }
void FormT626::lineE_F_cal() { setResult(std::min(val("lineE"), val("lineF"))); }

// Lines 8 to 13: net income less the deductions that do not count.
void FormT626::line8_cal() { setResult(val("line236", "T1")); }
void FormT626::line9_cal() { setResult(val("line248", "T1")); }
void FormT626::line10_cal() { setResult(val("line249", "T1")); }
void FormT626::line11_cal() { setResult(val("line253", "T1")); }
void FormT626::line12_cal() { setResult(val("line254", "T1")); }
void FormT626::line13_cal() { setResult(val("line250", "T1") + val("line256", "T1")); }
void FormT626::line6773_1_cal() {
    setResult(val("line9") + val("line10") + val("line11") + val("line12") + val("line13"));
}
void FormT626::line6773_cal() { setResult(val("line6773_1")); }
// Line G: line 8 minus line 6773.
void FormT626::lineG_cal() { setResult(pos(val("line8") - val("line6773"))); }
// Line 15: federal tax on taxable income (the bracket column that holds the income).
void FormT626::line15_cal() {
    setResult(std::max({val("col1_line7", "S1"), val("col2_line7", "S1"), val("col3_line7", "S1"),
                        val("col4_line7", "S1")}));
}
void FormT626::line16_cal() { setResult(val("line350", "S1")); }
// Line H: line 15 minus the non-refundable credits.
void FormT626::lineH_cal() { setResult(pos(val("line15") - val("line16"))); }
void FormT626::lineG_1_cal() { setResult(val("lineG")); }
void FormT626::lineH_1_cal() { setResult(val("lineH")); }
// Line 6774: the credit, line E or F, whichever is less, over line G, times line H.
void FormT626::line6774_cal() { setShare(val("lineE_F"), val("lineG_1"), val("lineH_1")); }

// The yes/no pairs and the two groups of exclusive boxes.
void FormT626::Form_Change(FieldData* field) {
    optionBox("exceeding_six_months_yes", "exceeding_six_months_no", field);
    optionBox("other_than_CIDA_yes", "other_than_CIDA_no", field);
    optionBox("outside_canada_yes", "outside_canada_no", field);
    optionBox("belong_to_categories_yes", "belong_to_categories_no", field);
    multiOptionBox1(field, "exploration", "construction", "contract_wth_UN", "obtain_contract");
    multiOptionBox1(field, "person", "partnership", "corporation");
}

int FormT626::printNum() { return field("line6774")->numValue != 0 ? 0 : -1; }

}  // namespace qm
