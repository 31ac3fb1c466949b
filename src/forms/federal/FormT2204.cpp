#include "forms/federal/FormT2204.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

using year::cppBasicExemption;
using year::cppEmployeeRate;

// Contributions under both the CPP and the QPP: the Quebec column (lines 7 to 14) applies.
bool bothPlans() { return val("QC_qualifier", "Sfield") == 1; }


// Self-employment and elected earnings, floored as a whole.
double otherEarnings() { return pos(selfEmploymentIncome() + val("line122", "T1") + val("line10", "CPT20")); }

const char* const yearlyMaxima[] = {"part1_line1_1", "part1_line2_1", "part1_line3_1", "part1_line5_1"};

}  // namespace

void FormT2204s::init() {
    FormBase::init();
    add_formData();
}

void FormT2204::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("month", fieldTypeNumber);
    new_field("trigger", fieldTypeNumber);
    // Part 1: CPP.
    pageNum = 1;
    for (const char* f : {"part1_line1", "part1_line1_1", "part1_line2", "part1_line2_1", "part1_line3",
                          "part1_line3_1", "part1_line4", "part1_line5", "part1_line5_1", "part1_line6",
                          "part1_line7", "part1_line8", "part1_line9", "part1_line10", "part1_line11",
                          "part1_line12", "part1_line13", "part1_line14"})
        new_field(f, fieldTypeMoney);
    // Part 2: EI.
    pageNum = 2;
    for (const char* f : {"part2_line1", "part2_line2", "part2_line3", "part2_line4", "part2_line5", "part2_line6",
                          "part2_line7", "part2_line8"})
        new_field(f, fieldTypeMoney);
}

void FormT2204s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "month", {"ID DOB_year", "ID DOB_month", "T4A(P) exemptMonth", "ID deceased_year", "ID deceased_month"});
    links(t, "trigger", {"Sfield QC_qualifier", "ID dec31_province_internal", "T4 box16", "T4 box17",
                         "S8 CPPContributionLimit", "month"});
    linkSelfEmploymentIncome(t, "trigger");
    // The yearly maxima are written by trigger_cal; trigger is their source in name only.
    FormData* first = copy(0);
    for (const char* f : yearlyMaxima) setSource(first->field(f), "trigger", first->field("trigger"));

    links(t, "part1_line1", {"Sfield QC_qualifier", "part1_line1_1", "T4 line5554", "T1 line122", "CPT20 line10",
                             "S8 CPPContributionLimit", "S8 prorate"});
    linkSelfEmploymentIncome(t, "part1_line1");
    links(t, "part1_line2", {"Sfield QC_qualifier", "part1_line2_1"});
    links(t, "part1_line3", {"part1_line1", "part1_line2", "part1_line3_1"});
    links(t, "part1_line4", {"Sfield QC_qualifier", "T4 CPPQPPContribution"});
    links(t, "part1_line5", {"part1_line3", "part1_line5_1"});
    links(t, "part1_line6", {"part1_line4", "part1_line5"});
    links(t, "part1_line7", {"Sfield QC_qualifier", "S8 CPPContributionLimit", "S8 prorate"});
    linksIfPresent(t, "part1_line7", {"Sfield line5549"});
    links(t, "part1_line8", {"Sfield QC_qualifier"});
    linksIfPresent(t, "part1_line8", {"Sfield line5548"});
    links(t, "part1_line9", {"Sfield QC_qualifier", "part1_line1_1", "part1_line7", "part1_line8", "T1 line122",
                             "CPT20 line10"});
    linkSelfEmploymentIncome(t, "part1_line9");
    links(t, "part1_line10", {"Sfield QC_qualifier", "part1_line2_1"});
    links(t, "part1_line11", {"part1_line9", "part1_line10", "part1_line3_1"});
    links(t, "part1_line12", {"Sfield QC_qualifier", "T4 CPPQPPContribution"});
    links(t, "part1_line13", {"part1_line11", "part1_line5_1"});
    links(t, "part1_line14", {"part1_line12", "part1_line13"});

    links(t, "part2_line1", {"T4 line5478", "T4 line5480", "T4F line5480"});
    links(t, "part2_line2", {"T4 EIpremium", "T4F EIpremium"});
    links(t, "part2_line3", {"part2_line1"});
    links(t, "part2_line4", {"part2_line2", "part2_line3"});
    links(t, "part2_line5", {"part2_line2"});
    links(t, "part2_line6", {"part2_line1", "ID dec31_province_internal"});
    links(t, "part2_line7", {"part2_line5", "part2_line6"});
    links(t, "part2_line8", {"part2_line4", "part2_line7"});
}

QM_METHODS_BEGIN(FormT2204, FormData)
    QM_CAL(month_cal)
    QM_CAL(trigger_cal)
    QM_CAL(part1_line1_cal)
    QM_CAL(part1_line2_cal)
    QM_CAL(part1_line3_cal)
    QM_CAL(part1_line4_cal)
    QM_CAL(part1_line5_cal)
    QM_CAL(part1_line6_cal)
    QM_CAL(part1_line7_cal)
    QM_CAL(part1_line8_cal)
    QM_CAL(part1_line9_cal)
    QM_CAL(part1_line10_cal)
    QM_CAL(part1_line11_cal)
    QM_CAL(part1_line12_cal)
    QM_CAL(part1_line13_cal)
    QM_CAL(part1_line14_cal)
    QM_CAL(part2_line1_cal)
    QM_CAL(part2_line2_cal)
    QM_CAL(part2_line3_cal)
    QM_CAL(part2_line4_cal)
    QM_CAL(part2_line5_cal)
    QM_CAL(part2_line6_cal)
    QM_CAL(part2_line7_cal)
    QM_CAL(part2_line8_cal)
QM_METHODS_END

// Months in which contributions were payable: from the 18th birthday, until the 70th,
// a CPP disability or retirement pension, or death. A blank year of birth gives none.
void FormT2204::month_cal() {
    const int birth = fieldValue("DOB_year", "ID").intValue();
    const int born = fieldValue("DOB_month", "ID").intValue();
    const int exempt = clampedInteger<int>(fieldMaxValue("exemptMonth", "T4A(P)"));
    int months = 12;
    if (birth > currTaxYear - 18)
        months = 0;
    else if (birth == currTaxYear - 18)
        months = 12 - born;
    else if (birth < currTaxYear - 70)
        months = 0;
    else if (birth == currTaxYear - 70)
        months = born;
    else if (exempt != 0)
        months = 12 - exempt;
    else if (fieldValue("deceased_year", "ID").intValue() == currTaxYear)
        months = fieldValue("deceased_month", "ID").intValue();
    setResult0(months);
}

// The yearly maxima: for the whole year with contributions to both plans or to the QPP
// alone, else prorated by the months.
void FormT2204::trigger_cal() {
    const double limit = val("CPPContributionLimit", "S8");
    const double months = val("month");
    const bool qppOnly = !province("QC") && fieldSumValue("box16", "T4") == 0 &&
                         fieldSumValue("box17", "T4") != 0 && selfEmploymentIncome() == 0;
    double share = 0;
    if (bothPlans() || qppOnly)
        share = 1;
    else if (months >= 1 && months <= 12)
        share = months / 12;
    const double maxima[] = {limit * share, cppBasicExemption * share, (limit - cppBasicExemption) * share,
                             (limit - cppBasicExemption) * cppEmployeeRate * share};
    for (int i = 0; i < 4; ++i)
        field(yearlyMaxima[i])->setFieldValue(share == 0 ? std::string("0") : formatF(maxima[i]));
}

// Line 1: pensionable earnings, at most the maximum.
void FormT2204::part1_line1_cal() {
    if (bothPlans()) return setResult0(0);
    setResult(std::min(val("part1_line1_1"), fieldSumValue("line5554", "T4") + otherEarnings()));
}

// Line 2: basic exemption.
void FormT2204::part1_line2_cal() {
    if (bothPlans()) return setResult0(0);
    setResult(val("part1_line2_1"));
}

// Line 3: line 1 minus line 2, at most the maximum contributory earnings.
void FormT2204::part1_line3_cal() {
    setResult(std::min(pos(val("part1_line1") - val("part1_line2")), val("part1_line3_1")));
}

// Line 4: contributions deducted.
void FormT2204::part1_line4_cal() {
    if (bothPlans()) return setResult0(0);
    setResult(fieldSumValue("CPPQPPContribution", "T4"));
}

// Line 5: contributions required, line 3 at 4.95 %, at most the maximum contribution.
void FormT2204::part1_line5_cal() {
    setResult(std::min(val("part1_line3") * cppEmployeeRate, val("part1_line5_1")));
}

// Line 6: the CPP overpayment, line 4 minus line 5.
void FormT2204::part1_line6_cal() { setResult(pos(val("part1_line4") - val("part1_line5"))); }

// Line 7: CPP pensionable earnings of the slips, at most the prorated maximum.
void FormT2204::part1_line7_cal() {
    if (!bothPlans()) return setResult0(0);
    setResult(std::min(linkedValue("line5549", "Sfield"), val("CPPContributionLimit", "S8") * val("prorate", "S8")));
}

// Line 8: QPP pensionable earnings of the slips.
void FormT2204::part1_line8_cal() {
    if (!bothPlans()) return setResult0(0);
    setResult(linkedValue("line5548", "Sfield"));
}

// Line 9: pensionable earnings under both plans, at most the maximum.
void FormT2204::part1_line9_cal() {
    if (!bothPlans()) return setResult0(0);
    setResult(std::min(val("part1_line1_1"), val("part1_line7") + val("part1_line8") + otherEarnings()));
}

// Line 10: basic exemption.
void FormT2204::part1_line10_cal() {
    if (!bothPlans()) return setResult0(0);
    setResult(val("part1_line2_1"));
}

// Line 11: line 9 minus line 10, at most the maximum contributory earnings.
void FormT2204::part1_line11_cal() {
    setResult(std::min(pos(val("part1_line9") - val("part1_line10")), val("part1_line3_1")));
}

// Line 12: contributions deducted.
void FormT2204::part1_line12_cal() {
    if (!bothPlans()) return setResult0(0);
    setResult(fieldSumValue("CPPQPPContribution", "T4"));
}

// Line 13: contributions required, line 11 at 4.95 %, at most the maximum contribution.
void FormT2204::part1_line13_cal() {
    setResult(std::min(val("part1_line11") * cppEmployeeRate, val("part1_line5_1")));
}

// Line 14: the CPP overpayment, line 12 minus line 13.
void FormT2204::part1_line14_cal() { setResult(pos(val("part1_line12") - val("part1_line13"))); }

// Line 1 (EI): insurable earnings, none under the minimum, at most the maximum.
void FormT2204::part2_line1_cal() {
    const double earnings =
        fieldSumValue("line5478", "T4") + fieldSumValue("line5480", "T4") + fieldSumValue("line5480", "T4F");
    if (earnings < year::eiMinimumEarnings) return setResult0(0);
    setResult(std::min(earnings, year::eiMaximumEarnings));
}

// Line 2: premiums deducted.
void FormT2204::part2_line2_cal() { setResult(fieldSumValue("EIpremium", "T4") + fieldSumValue("EIpremium", "T4F")); }

// Line 3: line 1 minus the minimum insurable earnings.
void FormT2204::part2_line3_cal() { setResult(pos(val("part2_line1") - year::eiMinimumEarnings)); }

// Line 4: line 2 minus line 3.
void FormT2204::part2_line4_cal() { setResult(pos(val("part2_line2") - val("part2_line3"))); }

// Line 5: premiums deducted.
void FormT2204::part2_line5_cal() { setResult(val("part2_line2")); }

// Line 6: premiums required on line 1, at the rate of the province.
void FormT2204::part2_line6_cal() {
    if (province("QC"))
        setResult(std::min(val("part2_line1") * year::eiRateQC, year::eiMaximumPremiumQC));
    else
        setResult(std::min(val("part2_line1") * year::eiRate, year::eiMaximumPremium));
}

// Line 7: line 5 minus line 6.
void FormT2204::part2_line7_cal() { setResult(pos(val("part2_line5") - val("part2_line6"))); }

// Line 8: the EI overpayment, line 4 or line 7, whichever is more.
void FormT2204::part2_line8_cal() { setResult(std::max(val("part2_line4"), val("part2_line7"))); }

// Printed when there is an overpayment.
int FormT2204::printNum() {
    for (const char* f : {"part1_line6", "part1_line14", "part2_line8"})
        if (field(f)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
