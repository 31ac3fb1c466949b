#include "forms/federal/FormT1223.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr double monthlyResidence = year::t1223MonthlyResidence;  // per month of residence ...
constexpr double residenceCap = year::t1223ResidenceCap;     // ... at most this

// Tick boxes of which only one of a group may be ticked.
const char* const pairs[][2] = {{"member_of_clergy", "regular_minister"}, {"full_time_yes", "full_time_no"},
                                {"restriction_yes", "restriction_no"},    {"standard_of_conduct_yes", "standard_of_conduct_no"},
                                {"standard_exclusive_yes", "standard_exclusive_no"},
                                {"free_accommodation_yes", "free_accommodation_no"}};

}  // namespace

void FormT1223s::init() {
    FormBase::init();
    // The flag is set before add_formData runs, and printNum later reads it through parent to keep
    // an internal form from printing.
    internalField = !initAllForm;
    add_formData();
}

// Creates just the result, on page 0; line231_cal also needs line1, line11 and line231_claim,
// which come from add_internal_fields.
void FormT1223::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line231", fieldTypeMoney);  // clergy residence deduction
}

void FormT1223::add_internal_fields() {
    // Part A: eligibility.
    pageNum = 1;
    const auto tickBoxes = {"member_of_clergy", "regular_minister", "member_of_religious_order", "full_time_yes",
                            "full_time_no", "restriction_yes", "restriction_no", "standard_of_conduct_yes",
                            "standard_of_conduct_no", "standard_exclusive_yes", "standard_exclusive_no", "in_charge",
                            "ministering", "engaged_exclusively", "free_accommodation_yes", "free_accommodation_no"};
    // Compares text through string_view, because comparing two const char pointers would compare
    // addresses and could miss equal names.
    const auto isTick = [&](const char* f) {
        return std::find_if(tickBoxes.begin(), tickBoxes.end(), [&](const char* t) { return std::string_view(t) == f; }) !=
               tickBoxes.end();
    };
    // These names are the keys that links, textOf and the pairs table look up, so a changed
    // spelling has to be changed there too. A new tick box goes both here and in tickBoxes,
    // otherwise it gets subTypeNone like an ordinary text field.
    for (const char* f : {"last_name", "first_name", "taxation_year", "SIN", "home_adress1", "home_adress2",
                          "address_of_residence1", "address_of_residence2", "member_of_clergy", "title",
                          "regular_minister", "spiritual_duty1", "spiritual_duty2", "member_of_religious_order",
                          "name_of_order", "full_time_yes", "full_time_no", "restriction_yes", "restriction_no",
                          "restrctions", "admitted_to_order1", "admitted_to_order2", "admitted_to_order3",
                          "standard_of_conduct_yes", "standard_of_conduct_no", "standard_exclusive_yes",
                          "standard_exclusive_no", "in_charge", "ministering", "engaged_exclusively",
                          "name_of_organization1", "name_of_organization2", "job_title1", "job_title2", "job_title3",
                          "free_accommodation_yes", "free_accommodation_no"}) {
        if (std::string_view(f) == "SIN")
            new_field(f, fieldTypeSIN);
        else if (std::string_view(f) == "taxation_year")
            new_field(f, fieldTypeText, subTypeNone, -1, formatF0(currTaxYear).c_str());
        else
            new_field(f, fieldTypeText, isTick(f) ? subTypeFreeText : subTypeNone);
    }
    // Part B: the employer's certification; part C: the deduction.
    pageNum = 2;
    for (const char* f : {"name_of_employer", "authorized_person", "certification_date", "telephone",
                          "signature_of_employer"})
        new_field(f, fieldTypeText);
    // Entered directly and not calculated; line231_cal adds it to line11.
    new_field("line231_claim", fieldTypeMoney);
    new_field("month_of_residence", fieldTypeNumber);
    new_field("line1", fieldTypeMoney);
    new_field("line2", fieldTypeMoney);
    // A plain number and not money, because line4_cal multiplies it by the monthly amount.
    new_field("line3", fieldTypeNumber);
    for (const char* f : {"line4", "line5", "line6", "line7", "line8", "line9", "line10", "line11"})
        new_field(f, fieldTypeMoney);
}

// Each source list repeats what the matching method reads. If one is left out, a change to that
// field is not declared as affecting the result.
void FormT1223s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "last_name", {"ID last_name"});
    links(t, "first_name", {"ID first_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "line2", {"line1"});
    links(t, "line4", {"line3"});
    links(t, "line5", {"line2", "line4"});
    links(t, "line8", {"line6", "line7"});
    links(t, "line9", {"line5", "line8"});
    links(t, "line10", {"line6", "line9"});
    links(t, "line11", {"line1", "line10"});
    links(t, "line231", {"line231_claim", "line11", "line1"});
}

QM_METHODS_BEGIN(FormT1223, FormData)
    QM_CAL(last_name_cal)
    QM_CAL(first_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(line2_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line231_cal)
QM_METHODS_END

void FormT1223::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormT1223::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormT1223::SIN_cal() { setResultText(textOf("SIN", "ID")); }

// Line 2: one third of the remuneration.
void FormT1223::line2_cal() { setResult(val("line1") / 3); }
// Line 4: 1,000 a month of residence, at most 10,000.
void FormT1223::line4_cal() { setResult(std::min(residenceCap, val("line3") * monthlyResidence)); }
void FormT1223::line5_cal() { setResult(std::max(val("line2"), val("line4"))); }
// Line 8: the fair rental value less the amounts paid.
void FormT1223::line8_cal() { setResult(pos(val("line6") - val("line7"))); }
void FormT1223::line9_cal() { setResult(std::min(val("line5"), val("line8"))); }
void FormT1223::line10_cal() { setResult(std::min(val("line6"), val("line9"))); }
void FormT1223::line11_cal() { setResult(std::min(val("line1"), val("line10"))); }
// Line 231: the deduction, at most the remuneration when there is one.
void FormT1223::line231_cal() {
    const double claim = val("line231_claim") + val("line11"), pay = val("line1");
    setResult(pay != 0 ? std::min(claim, pay) : claim);
}

// The changed field goes to each group unfiltered, so the helpers have to work out whether it
// belongs to theirs. member_of_religious_order is in no group and can be ticked beside the others.
void FormT1223::Form_Change(FieldData* field) {
    for (const auto& pair : pairs) optionBox(pair[0], pair[1], field);
    multiOptionBox1(field, "in_charge", "ministering", "engaged_exclusively");
}

int FormT1223::printNum() {
    // Comes first, so an internal form is left out whatever its amounts; otherwise a nonzero
    // line11 or line231_claim is enough to print.
    if (parent && parent->internalField) return -1;
    return field("line11")->numValue != 0 || field("line231_claim")->numValue != 0 ? 0 : -1;
}

}  // namespace qm
