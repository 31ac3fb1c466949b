#include "forms/federal/FormCPT20.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

using year::cppBasicExemption;
using year::cppEmployeeRate;

// When this holds, earningsLimit and line6_cal leave out the proration of Schedule 8.
bool bothPlans() { return val("QC_qualifier", "Sfield") == 1; }

}  // namespace

void FormCPT20s::init() {
    FormBase::init();
    add_formData();
}

void FormCPT20::add_fields() {
    FormData::add_fields();
    // The election.
    pageNum = 1;
    for (const char* f : {"name", "SIN", "address1", "address2", "postal_code"}) new_field(f, fieldTypeText);
    for (const char* f : {"line1", "line2", "line3", "line4", "line4_1", "line5", "line6", "line7", "line8",
                          "line8_1", "line9", "line10"})
        new_field(f, fieldTypeMoney);
    new_field("claim11", fieldTypeText);
    new_field("line11", fieldTypeMoney);
    // Worksheet of earnings and deductions: row 1 the T4 slips, row 2 T1 line 104.
    pageNum = 2;
    new_field("employer_name3", fieldTypeText);
    // The first amount comes from the T4 slips; the second and third have no calculation and
    // simply add to the total.
    for (const char* f : {"T4_employment_income1", "T4_employment_income2", "T4_employment_income3",
                          "T4_employment_income_total"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"employment_type1", "employment_type2", "employment_type3"}) new_field(f, fieldTypeText);
    for (const char* f : {"other_employment_income1", "other_employment_income2", "other_employment_income3",
                          "other_employment_income_total", "cpp_deduction1", "cpp_deduction2", "cpp_deduction3",
                          "cpp_deduction_total"})
        new_field(f, fieldTypeMoney);
    new_field("name_of_reserve", fieldTypeText);
    new_field("tax_exempt_self_employment_earnings", fieldTypeMoney);
}

void FormCPT20s::add_cal_srcs() {
    FormBase& t = *this;
    const std::initializer_list<std::string_view> share = {"Sfield QC_qualifier", "S8 CPPContributionLimit",
                                                           "S8 prorate"};
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "address1", {"ID street", "ID PO_box"});
    links(t, "address2", {"ID city", "ID prov"});
    links(t, "postal_code", {"ID postal_code"});
    links(t, "line1", {"T4_employment_income_total"});
    links(t, "line2", {"other_employment_income_total"});
    links(t, "line3", {"tax_exempt_self_employment_earnings"});
    links(t, "line4_1", {"line2", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line5", {"line1", "line4"});
    links(t, "line5", share);
    links(t, "line6", {"line1", "Sfield QC_qualifier", "S8 prorate"});
    links(t, "line7", {"line5", "line6"});
    links(t, "line8_1", {"cpp_deduction_total"});
    links(t, "line8", {"line8_1"});
    links(t, "line9", {"line7", "line8"});
    // line11_cal counts the T4 slips, and a count isn't a field that can be linked; "T4 trigger"
    // is linked although the calculation doesn't read it.
    links(t, "line11", {"claim11", "T4_employment_income1", "line8", "T4 trigger"});
    links(t, "line11", share);
    links(t, "T4_employment_income1", {"T4 line5554"});
    links(t, "T4_employment_income_total",
          {"T4_employment_income1", "T4_employment_income2", "T4_employment_income3"});
    links(t, "other_employment_income2", {"T1 line104"});
    links(t, "other_employment_income_total",
          {"other_employment_income1", "other_employment_income2", "other_employment_income3"});
    links(t, "cpp_deduction1", {"T4 box16", "T4 box17"});
    links(t, "cpp_deduction_total", {"cpp_deduction1", "cpp_deduction2", "cpp_deduction3"});
}

QM_METHODS_BEGIN(FormCPT20, FormData)
    QM_CAL(name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(address1_cal)
    QM_CAL(address2_cal)
    QM_CAL(postal_code_cal)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line11_cal)
    QM_CAL(T4_employment_income1_cal)
    QM_CAL(T4_employment_income_total_cal)
    QM_CAL(other_employment_income2_cal)
    QM_CAL(other_employment_income_total_cal)
    QM_CAL(cpp_deduction1_cal)
    QM_CAL(cpp_deduction_total_cal)
QM_METHODS_END

double FormCPT20::earningsLimit() {
    // With a limit of 40,000 and a prorate of 0.5 the result is 20,000; under both plans it stays
    // 40,000.
    const double limit = val("CPPContributionLimit", "S8");
    return bothPlans() ? limit : limit * val("prorate", "S8");
}

// Reads the stored figures through field() and not val, as form_validate also calls it, outside a
// calculation.
double FormCPT20::electionLimit() { return std::min(field("line4")->numValue, field("line9")->numValue); }

// Line 10 follows a falling line 4 or line 9 down, except while a batch runs.
void FormCPT20::lowerElection() {
    const double m = electionLimit();
    FieldData* election = field("line10");
    if (!inBatch && election->numValue > m) election->setFieldValue(formatF(m));
}

// Identification, from the identification form.
void FormCPT20::name_cal() { setResultText(identificationName()); }
void FormCPT20::SIN_cal() { setResultText(textOf("SIN", "ID")); }
void FormCPT20::address1_cal() { setResultText(joinNonBlank({textOf("street", "ID"), textOf("PO_box", "ID")})); }
void FormCPT20::address2_cal() { setResultText(joinNonBlank({textOf("city", "ID"), textOf("prov", "ID")})); }
void FormCPT20::postal_code_cal() { setResultText(textOf("postal_code", "ID")); }

// Line 1: employment income on the T4 slips.
void FormCPT20::line1_cal() { setResult(val("T4_employment_income_total")); }

// Line 2: other employment income.
void FormCPT20::line2_cal() { setResult(val("other_employment_income_total")); }

// Line 3: tax-exempt self-employment earnings on a reserve.
void FormCPT20::line3_cal() { setResult(val("tax_exempt_self_employment_earnings")); }

// Line 4: line 2 plus line 3, the earnings that qualify for the election.
void FormCPT20::line4_1_cal() { setResult(val("line2") + val("line3")); }
void FormCPT20::line4_cal() {
    setResult(val("line4_1"));
    lowerElection();
}

// Line 5: line 1 plus line 4, at most the maximum pensionable earnings.
void FormCPT20::line5_cal() { setResult(std::min(val("line1") + val("line4"), earningsLimit())); }

// Line 6: basic exemption, at most line 1, prorated unless under both plans.
void FormCPT20::line6_cal() {
    const double exemption = std::min(val("line1"), cppBasicExemption);
    setResult(bothPlans() ? exemption : exemption * val("prorate", "S8"));
}

// Line 7: line 5 minus line 6.
void FormCPT20::line7_cal() { setResult(pos(val("line5") - val("line6"))); }

// Line 8: earnings already covered by the contributions deducted, divided by 4.95 %.
void FormCPT20::line8_1_cal() { setResult(val("cpp_deduction_total")); }
// Turns contributions back into the earnings they were paid on: 495 / 0.0495 = 10,000.
void FormCPT20::line8_cal() { setResult(val("line8_1") / cppEmployeeRate); }

// Line 9: line 7 minus line 8, the room left for the election.
void FormCPT20::line9_cal() {
    setResult(pos(val("line7") - val("line8")));
    lowerElection();
}

// Line 11: with more than one T4 slip, the pensionable earnings over the exemption not yet covered.
void FormCPT20::line11_cal() {
    // The T4 slips are reached through the form's parents, and a missing link in that chain gives
    // zero, as does a single slip.
    FormBase* slips = parent && parent->parent ? parent->parent->form("T4") : nullptr;
    if (!ticked("claim11") || !slips || slips->copyCount() <= 1) {
        setResult0(0);
        return;
    }
    const double v = std::min(earningsLimit(), val("T4_employment_income1")) - cppBasicExemption - val("line8");
    setResult(pos(v));
}

// Worksheet rows and totals.
void FormCPT20::T4_employment_income1_cal() { setResult(fieldSumValue("line5554", "T4")); }
void FormCPT20::T4_employment_income_total_cal() {
    setResult(val("T4_employment_income1") + val("T4_employment_income2") + val("T4_employment_income3"));
}
void FormCPT20::other_employment_income2_cal() { setResult(val("line104", "T1")); }
void FormCPT20::other_employment_income_total_cal() {
    setResult(val("other_employment_income1") + val("other_employment_income2") + val("other_employment_income3"));
}
// Adds up both boxes over the T4 slips: box 16 holds Canada Pension Plan contributions and box 17
// those to the Quebec plan.
void FormCPT20::cpp_deduction1_cal() { setResult(fieldSumValue("box16", "T4") + fieldSumValue("box17", "T4")); }
void FormCPT20::cpp_deduction_total_cal() {
    setResult(val("cpp_deduction1") + val("cpp_deduction2") + val("cpp_deduction3"));
}

// Line 10 is at most the lesser of lines 4 and 9.
bool FormCPT20::form_validate(FieldData* field) {
    if (field->fieldName != "line10") return true;
    if (doubleValue(validValue) > electionLimit()) {
        setMsgBox("Line 10 can't be more than the lesser of line 4 and line 9.");
        return false;
    }
    return true;
}

// Printed when an amount is elected or claimed.
int FormCPT20::printNum() { return field("line10")->numValue != 0 || field("line11")->numValue != 0 ? 0 : -1; }

}  // namespace qm
