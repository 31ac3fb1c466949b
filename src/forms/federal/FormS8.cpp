#include "forms/federal/FormS8.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Divisor of the prorate factor; the month counts in prorate_cal start from it and are only ever
// lowered.
constexpr int monthsInYear = 12;
// CPP rates and the basic exemption of the year.
constexpr double contributionRate = year::s8ContributionRate;
constexpr double employeeRate = year::cppEmployeeRate;
// The amount for a full year. exemption and contributoryLimit reduce it for part of a year.
constexpr double basicExemption = year::cppBasicExemption;

// Self-employment income and the partnership income of line 122.
double selfEmployment() { return selfEmploymentIncome() + val("line122", "T1"); }
void linkSelfEmployment(FormBase& t, std::string_view dest) {
    linkSelfEmploymentIncome(t, dest);
    links(t, dest, {"T1 line122"});
}

}  // namespace

void FormS8s::init() {
    FormBase::init();
    add_formData();
}

void FormS8::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    // Ten decimals are kept because the factor multiplies large limits: 7/12 stored as 0.58 would
    // turn 35,000 of a 60,000 limit into 34,800.
    new_field("prorate", fieldTypeNumber, subTypeNone, 10);
    new_field("CPPContributionLimit", fieldTypeMoney, subTypeNone, -1, year::figureText(year::s8CPPContributionLimit).c_str());

    // CPP contributions.
    pageNum = 1;
    for (const char* f : {"line1", "line373", "line3", "line4", "line5", "line6", "line7", "line8", "line9_1", "line9",
                          "line10", "line11_1", "line11"})
        new_field(f, fieldTypeMoney);
    // QPP contributions.
    for (const char* f : {"line371_QC", "line373_QC", "line3_QC", "line4_QC", "line5_QC", "line6_QC", "line7_QC",
                          "line8_QC_1", "line8_QC", "line9_QC", "line10_QC_1", "line10_QC"})
        new_field(f, fieldTypeMoney);
    // QPP self-employment income.
    for (const char* f : {"sl_line12", "sl_line13", "sl_line14", "sl_line15", "sl_line16", "sl_line22", "sl_line23",
                          "sl_line24", "sl_line25", "sl_line26", "sl_line27", "sl_line28", "sl_line29", "sl_line34"})
        new_field(f, fieldTypeMoney);
    // QPP employment earnings worksheet.
    new_field("wc445_line2", fieldTypeMoney);
    new_field("wc445_line3", fieldTypeMoney);
    // A fixed factor with no calculation of its own. The worksheet multiplies contributions by it
    // to get back to the earnings they were paid on.
    new_field("wc445_line4", fieldTypeNumber, subTypeNone, 4, year::figureText(year::s8Wc445Line4, 4).c_str());
    for (const char* f : {"wc445_line5", "wc445_line6", "wc445_line7", "wc445_line8", "wc445_line9", "wc445_line10",
                          "wc445_line11", "wc445_line12", "wc445_line13_1", "wc445_line13", "wc445_line14",
                          "wc445_line15"})
        new_field(f, fieldTypeMoney);
}

void FormS8s::add_cal_srcs() {
    FormBase& t = *this;
    // Lines that use cap, exemption or contributoryLimit need prorate, the both-plans flag and,
    // for the limits, CPPContributionLimit among their sources, even though their own code does
    // not name them.
    links(t, "prorate", {"ID DOB_year", "ID DOB_month", "ID deceased_month", "T4A(P) exemptMonth"});
    linkSelfEmployment(t, "line1");
    links(t, "line1", {"prorate"});
    // CPT20 is an elective form that may not be there, so its links are made only if present and
    // its values are read with linkedValue.
    linksIfPresent(t, "line373", {"CPT20 line10"});
    links(t, "line3", {"line1", "line373"});
    links(t, "line4", {"Sfield QC_qualifier", "T4 line5554", "CPPContributionLimit", "prorate"});
    linksIfPresent(t, "line4", {"Sfield line5548", "Sfield line5549"});
    links(t, "line5", {"Sfield QC_qualifier", "prorate", "CPPContributionLimit", "line3", "line4"});
    links(t, "line6", {"Sfield QC_qualifier", "prorate"});
    links(t, "line7", {"line5", "line6", "Sfield QC_qualifier", "CPPContributionLimit", "prorate"});
    links(t, "line8", {"line7"});
    linksIfPresent(t, "line9_1", {"CPT20 line11"});
    links(t, "line9_1", {"T4 CPPQPPContribution", "T4 line5554", "CPPContributionLimit", "prorate",
                         "Sfield QC_qualifier"});
    linksIfPresent(t, "line9_1", {"Sfield line5548", "Sfield line5549"});
    links(t, "line9", {"line9_1"});
    linkSelfEmployment(t, "line10");
    linksIfPresent(t, "line10", {"CPT20 line10", "CPT20 line11"});
    links(t, "line10", {"line8", "line9"});
    links(t, "line11_1", {"line10"});
    links(t, "line11", {"line11_1"});

    links(t, "line371_QC", {"sl_line27", "Sfield QC_qualifier", "CPPContributionLimit", "prorate"});
    links(t, "line373_QC", {"wc445_line2"});
    links(t, "line3_QC", {"wc445_line15"});
    links(t, "line4_QC", {"line371_QC", "line373_QC", "line3_QC", "Sfield QC_qualifier", "prorate",
                          "CPPContributionLimit"});
    links(t, "line5_QC", {"Sfield QC_qualifier", "prorate"});
    links(t, "line6_QC", {"line4_QC", "line5_QC", "Sfield QC_qualifier", "CPPContributionLimit", "prorate"});
    linksIfPresent(t, "line6_QC", {"CPT20 line9", "CPT20 line10", "CPT20 line11"});
    links(t, "line7_QC", {"line6_QC"});
    links(t, "line8_QC_1", {"T4 box16", "T4 box17"});
    links(t, "line8_QC", {"line8_QC_1"});
    links(t, "line9_QC", {"line7_QC", "line8_QC"});
    links(t, "line10_QC_1", {"line9_QC"});
    links(t, "line10_QC", {"sl_line34", "wc445_line2", "wc445_line13", "line10_QC_1"});

    links(t, "sl_line12", {"T1 line162"});
    links(t, "sl_line13", {"T1 line168"});
    links(t, "sl_line14", {"T1 line170"});
    links(t, "sl_line15", {"T1 line164"});
    links(t, "sl_line16", {"T1 line166"});
    links(t, "sl_line22", {"T1 line135"});
    links(t, "sl_line23", {"T1 line141"});
    links(t, "sl_line24", {"T1 line143"});
    links(t, "sl_line25", {"T1 line137"});
    links(t, "sl_line26", {"T1 line139"});
    links(t, "sl_line27", {"sl_line22", "sl_line23", "sl_line24", "sl_line25", "sl_line26"});
    links(t, "sl_line34", {"sl_line27", "sl_line28", "sl_line29"});

    links(t, "wc445_line3", {"T4 box16", "T4 box17"});
    links(t, "wc445_line5", {"wc445_line3", "wc445_line4"});
    links(t, "wc445_line6", {"Sfield QC_qualifier", "prorate"});
    links(t, "wc445_line7", {"wc445_line5", "wc445_line6"});
    links(t, "wc445_line8", {"T1 line101"});
    links(t, "wc445_line10", {"wc445_line8", "wc445_line9"});
    links(t, "wc445_line13_1", {"wc445_line11", "wc445_line12"});
    links(t, "wc445_line13", {"wc445_line13_1"});
    links(t, "wc445_line14", {"wc445_line10", "wc445_line13"});
    links(t, "wc445_line15", {"wc445_line7", "wc445_line14"});
}

// The entered fields, such as wc445_line2, wc445_line9, sl_line28 and line246-style inputs of this
// schedule, have no entry because nothing calculates them.
QM_METHODS_BEGIN(FormS8, FormData)
    QM_CAL(prorate_cal)
    QM_CAL(line1_cal)
    QM_CAL(line373_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_1_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_1_cal)
    QM_CAL(line11_cal)
    QM_CAL(line371_QC_cal)
    QM_CAL(line373_QC_cal)
    QM_CAL(line3_QC_cal)
    QM_CAL(line4_QC_cal)
    QM_CAL(line5_QC_cal)
    QM_CAL(line6_QC_cal)
    QM_CAL(line7_QC_cal)
    QM_CAL(line8_QC_1_cal)
    QM_CAL(line8_QC_cal)
    QM_CAL(line9_QC_cal)
    QM_CAL(line10_QC_1_cal)
    QM_CAL(line10_QC_cal)
    QM_CAL(sl_line12_cal)
    QM_CAL(sl_line13_cal)
    QM_CAL(sl_line14_cal)
    QM_CAL(sl_line15_cal)
    QM_CAL(sl_line16_cal)
    QM_CAL(sl_line22_cal)
    QM_CAL(sl_line23_cal)
    QM_CAL(sl_line24_cal)
    QM_CAL(sl_line25_cal)
    QM_CAL(sl_line26_cal)
    QM_CAL(sl_line27_cal)
    QM_CAL(sl_line34_cal)
    QM_CAL(wc445_line3_cal)
    QM_CAL(wc445_line5_cal)
    QM_CAL(wc445_line6_cal)
    QM_CAL(wc445_line7_cal)
    QM_CAL(wc445_line8_cal)
    QM_CAL(wc445_line10_cal)
    QM_CAL(wc445_line13_1_cal)
    QM_CAL(wc445_line13_cal)
    QM_CAL(wc445_line14_cal)
    QM_CAL(wc445_line15_cal)
QM_METHODS_END

// Earnings or contributions under both the CPP and the QPP: limits and exemption are not prorated.
bool FormS8::bothPlans() { return val("QC_qualifier", "Sfield") == 1; }
// With a limit of 48,000 and a factor of 0.5 the cap is 24,000, but it stays at 48,000 under both
// plans, where bothPlansEarnings has already prorated the CPP part.
double FormS8::cap() { return bothPlans() ? val("CPPContributionLimit") : val("CPPContributionLimit") * val("prorate"); }
double FormS8::exemption() { return bothPlans() ? basicExemption : basicExemption * val("prorate"); }
// Equals cap less exemption in both cases. With 48,000, an exemption of 3,600 and a factor of 0.5,
// it is 44,400 times 0.5, or 22,200, which is also 24,000 less 1,800.
double FormS8::contributoryLimit() {
    const double limit = val("CPPContributionLimit") - basicExemption;
    return bothPlans() ? limit : limit * val("prorate");
}
// QPP earnings plus CPP earnings up to the prorated maximum.
double FormS8::bothPlansEarnings() {
    return linkedValue("line5548", "Sfield") +
           std::min(linkedValue("line5549", "Sfield"), val("CPPContributionLimit") * val("prorate"));
}

// Share of the year in which the person had to contribute: from the 18th birthday, until the 70th,
// the month of a CPP disability or retirement pension, or death.
void FormS8::prorate_cal() {
    // Outside the range from the year of the 18th birthday to the year of the 70th the factor is
    // 0, and a birth year of 0 falls there too. A factor of 0 also zeroes cap and exemption,
    // except under both plans.
    const int birth = fieldValue("DOB_year", "ID").intValue();
    const int month = fieldValue("DOB_month", "ID").intValue();
    if (birth > currTaxYear - 18 || birth < currTaxYear - 70) {
        setResult(0);
        return;
    }
    // Several slips can carry a month count, and the largest one decides.
    const int exempt = clampedInteger<int>(fieldMaxValue("exemptMonth", "T4A(P)"));
    const int deceased = fieldValue("deceased_month", "ID").intValue();
    // Each condition can only shorten the period, and the smallest count applies. For 2009, a
    // birth in April 1991 gives 12 less 4, or 8 months, since the birthday month is not counted. A
    // birth in April 1939 gives 4, with the birthday month included. A death in September gives 9.
    int months = monthsInYear;
    if (birth == currTaxYear - 18) months = std::min(months, monthsInYear - month);
    if (birth == currTaxYear - 70) months = std::min(months, month);
    if (exempt != 0) months = std::min(months, monthsInYear - exempt);
    if (deceased != 0) months = std::min(months, deceased);
    // The cast is needed because both operands are integers: 8 / 12 would otherwise be 0 instead
    // of 0.6667.
    setResult(static_cast<double>(months) / monthsInYear);
}

// Line 1: self-employment earnings, prorated when positive.
void FormS8::line1_cal() {
    double sum = selfEmployment();
    if (sum > 0) sum *= val("prorate");
    setResult(sum);
}

// Line 373: employment earnings elected on form CPT20.
void FormS8::line373_cal() { setResult(linkedValue("line10", "CPT20")); }

// Line 3: line 1 plus line 373.
void FormS8::line3_cal() { setResult(val("line1") + val("line373")); }

// Line 4: pensionable earnings from the T4 slips.
void FormS8::line4_cal() { setResult(pos(bothPlans() ? bothPlansEarnings() : fieldSumValue("line5554", "T4"))); }

// Line 5: line 3 plus line 4, at most the maximum pensionable earnings.
void FormS8::line5_cal() { setResult(std::min(val("line3") + val("line4"), cap())); }

// Line 6: basic exemption.
void FormS8::line6_cal() { setResult(exemption()); }

// Line 7: line 5 minus line 6, at most the maximum contributory earnings.
void FormS8::line7_cal() {
    setResult(std::min(pos(val("line5") - val("line6")), contributoryLimit()));
}

// Line 8: line 7 at 9.9 %.
void FormS8::line8_cal() { setResult(val("line7") * contributionRate); }

// Line 9: employee contributions counted: those deducted, or at least those required on the T4 earnings.
void FormS8::line9_1_cal() {
    const double deducted = fieldSumValue("CPPQPPContribution", "T4");
    if (linkedValue("line11", "CPT20") != 0) {
        setResult(deducted);
        return;
    }
    // These locals are needed because the limit is used whole under both plans and prorated
    // otherwise, with the exemption treated to match.
    const double limit = val("CPPContributionLimit"), prorate = val("prorate");
    double earnings = 0;
    if (bothPlans())
        earnings = std::min(bothPlansEarnings(), limit) - basicExemption;
    else
        earnings = std::min(fieldSumValue("line5554", "T4"), prorate * limit) - basicExemption * prorate;
    // Earnings below the exemption require nothing. With a 5 % rate, an exemption of 3,600 and a
    // full year, earnings of 23,600 require 1,000: deductions of 900 are raised to 1,000, and
    // deductions of 1,050 are kept.
    const double required = earnings >= 0 ? employeeRate * earnings : 0;
    setResult(std::max(deducted, required));
}

void FormS8::line9_cal() { setResult(2 * val("line9_1")); }

// Line 10: contributions payable on self-employment and other earnings.
void FormS8::line10_cal() {
    if (selfEmployment() == 0 && linkedValue("line10", "CPT20") == 0 && linkedValue("line11", "CPT20") == 0) {
        setResult(0);
        return;
    }
    setResult(pos(val("line8") - val("line9")));
}

void FormS8::line11_1_cal() { setResult(val("line10")); }

// Line 11: half of the contributions, the deduction and the credit amount.
void FormS8::line11_cal() { setResult(val("line11_1") * year::cppDeductibleShare); }

// Line 371 (QPP): net self-employment income, at most the maximum pensionable earnings.
void FormS8::line371_QC_cal() {
    const double income = val("sl_line27");
    setResult(pos(bothPlans() ? income : std::min(income, val("CPPContributionLimit") * val("prorate"))));
}

void FormS8::line373_QC_cal() { setResult(val("wc445_line2")); }
void FormS8::line3_QC_cal() { setResult(val("wc445_line15")); }

// Line 4 (QPP): total pensionable earnings, capped.
void FormS8::line4_QC_cal() { setResult(std::min(val("line371_QC") + val("line373_QC") + val("line3_QC"), cap())); }

void FormS8::line5_QC_cal() { setResult(exemption()); }

// Line 6 (QPP): earnings over the exemption, within the room the CPT20 election leaves.
void FormS8::line6_QC_cal() {
    const double room = contributoryLimit() - linkedValue("line9", "CPT20") + linkedValue("line10", "CPT20") + linkedValue("line11", "CPT20");
    setResult(pos(std::min(val("line4_QC") - val("line5_QC"), room)));
}

void FormS8::line7_QC_cal() { setResult(val("line6_QC") * contributionRate); }

// Line 8 (QPP): CPP and QPP contributions on the T4 slips, doubled on line 8.
void FormS8::line8_QC_1_cal() { setResult(fieldSumValue("box16", "T4") + fieldSumValue("box17", "T4")); }
void FormS8::line8_QC_cal() { setResult(2 * val("line8_QC_1")); }
void FormS8::line9_QC_cal() { setResult(pos(val("line7_QC") - val("line8_QC"))); }
void FormS8::line10_QC_1_cal() { setResult(val("line9_QC")); }

// Line 10 (QPP): half of the contributions, when there are self-employment or elected earnings.
void FormS8::line10_QC_cal() {
    if (val("sl_line34") > 0 || val("wc445_line2") > 0 || val("wc445_line13") > 0)
        setResult(val("line10_QC_1") * year::cppDeductibleShare);
    else
        setResult0(0);
}

// QPP self-employment income: gross and net income by kind from the T1 return.
void FormS8::sl_line12_cal() { setResult(val("line162", "T1")); }
void FormS8::sl_line13_cal() { setResult(val("line168", "T1")); }
void FormS8::sl_line14_cal() { setResult(val("line170", "T1")); }
void FormS8::sl_line15_cal() { setResult(val("line164", "T1")); }
void FormS8::sl_line16_cal() { setResult(val("line166", "T1")); }
void FormS8::sl_line22_cal() { setResult(val("line135", "T1")); }
void FormS8::sl_line23_cal() { setResult(val("line141", "T1")); }
void FormS8::sl_line24_cal() { setResult(val("line143", "T1")); }
void FormS8::sl_line25_cal() { setResult(val("line137", "T1")); }
void FormS8::sl_line26_cal() { setResult(val("line139", "T1")); }
// Only the net amounts are added. The total is the income that line371_QC takes as the base for
// contributions.
void FormS8::sl_line27_cal() {
    setResult(val("sl_line22") + val("sl_line23") + val("sl_line24") + val("sl_line25") + val("sl_line26"));
}
void FormS8::sl_line34_cal() { setResult(val("sl_line27") + val("sl_line28") + val("sl_line29")); }

// Worksheet: employment earnings that already bore CPP or QPP contributions.
void FormS8::wc445_line3_cal() { setResult(fieldSumValue("box16", "T4") + fieldSumValue("box17", "T4")); }
void FormS8::wc445_line5_cal() { setResult(val("wc445_line3") * val("wc445_line4")); }
void FormS8::wc445_line6_cal() { setResult(exemption()); }
void FormS8::wc445_line7_cal() { setResult(val("wc445_line5") + val("wc445_line6")); }
void FormS8::wc445_line8_cal() { setResult(val("line101", "T1")); }
void FormS8::wc445_line10_cal() { setResult(val("wc445_line8") + val("wc445_line9")); }
void FormS8::wc445_line13_1_cal() { setResult(val("wc445_line11") + val("wc445_line12")); }
void FormS8::wc445_line13_cal() { setResult(val("wc445_line13_1")); }
void FormS8::wc445_line14_cal() { setResult(pos(val("wc445_line10") - val("wc445_line13"))); }
void FormS8::wc445_line15_cal() { setResult(std::min(val("wc445_line7"), val("wc445_line14"))); }

// Line 2 of the worksheet is at most the lesser of CPT20 lines 4 and 9.
bool FormS8::form_validate(FieldData* field) {
    // Other fields are accepted without a check. For this one the value tested is validValue, not
    // the number stored in the field.
    if (field->fieldName != "wc445_line2") return true;
    FieldData* line4 = findField("line4", "CPT20");
    FieldData* line9 = findField("line9", "CPT20");
    const double limit = std::min(line4 ? line4->numValue : 0, line9 ? line9->numValue : 0);
    if (doubleValue(validValue) > limit) {
        setMsgBox("Line 2 can't be greater than the lesser of line 4 and line 9 of form CPT20.");
        return false;
    }
    return true;
}

// Printed when there are contributions to pay: the QPP lines in Quebec, the CPP lines elsewhere.
int FormS8::printNum() {
    // The choice follows the current province and not the both-plans flag, so in Quebec an amount
    // on the CPP lines alone does not cause printing.
    if (currProvince == "QC") return field("line10_QC")->numValue != 0 ? 1 : -1;
    return field("line10")->numValue != 0 || field("line11")->numValue != 0 ? 1 : -1;
}

}  // namespace qm
