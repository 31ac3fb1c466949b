#include "forms/slips/FormT4.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The other-information codes, in the order of their distribution.
#define T4_CODES                                                                                                      \
    {"30", "31", "32", "33", "34", "36", "37", "38", "39", "40", "41", "42", "43", "53", "70", "71", "72", "73", "74", \
     "75", "77", "78", "79", "80", "81", "82", "83", "84", "85"}
constexpr int t4Rows = 6;

// Boxes 78, 79 and 80 are filled from the other-information rows, so a single row with one of
// these codes moves the whole slip from line5478 to line5480.
bool fishing() { return val("box78") != 0 || val("box79") != 0 || val("box80") != 0; }

}  // namespace

void FormT4s::init() {
    FormBase::init();
    add_formData();
}

void FormT4::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("trigger", fieldTypeMoney);  // never holds a value: distributes the other-information rows
    // The same code list declares these boxes, links them, marks them as filled by the trigger and
    // steers the distribution, so a code added to the list reaches all four places.
    for (const char* c : T4_CODES) new_field(std::string("box") + c, fieldTypeMoney);
    for (const char* f : {"line5033", "line5034", "line5345", "line5347", "line5548", "line5549", "line5554",
                          "line5554_1", "line5478", "line5480", "CPPQPPContribution", "EIpremium", "box14noQC",
                          "PPIP_insurable_earning", "PPIP_insurable_earning_QC"})
        new_field(f, fieldTypeMoney);
    pageNum = 1;
    for (const char* f : {"employer_name1", "employer_name2", "employer_name3", "year"}) new_field(f, fieldTypeText);
    new_field("box14", fieldTypeMoney);  // employment income
    new_field("box16", fieldTypeMoney);  // employee's CPP contributions
    new_field("box17", fieldTypeMoney);  // employee's QPP contributions
    new_field("box18", fieldTypeMoney);  // employee's EI premiums
    new_field("box20", fieldTypeMoney);  // RPP contributions
    new_field("box22", fieldTypeMoney);  // income tax deducted
    new_field("box24", fieldTypeMoney);  // EI insurable earnings
    new_field("box26", fieldTypeMoney);  // CPP/QPP pensionable earnings
    new_field("box44", fieldTypeMoney);  // union dues
    new_field("box46", fieldTypeMoney);  // charitable donations
    new_field("box50", fieldTypeText);   // RPP or DPSP registration number
    new_field("box52", fieldTypeMoney);  // pension adjustment
    new_field("box55", fieldTypeMoney);  // employee's PPIP premiums
    new_field("box56", fieldTypeMoney);  // PPIP insurable earnings
    new_field("business_number", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    for (const char* f : {"CPP_exempt", "EI_exempt", "PPIP_exempt", "province", "employment_code", "employee_last_name",
                          "employee_first_name", "employee_initiales", "CPP_withheld_on_tax_exempt_income",
                          "EI_withheld_on_tax_exempt_income"})
        new_field(f, fieldTypeText);
    declareOtherInfoRows(*this, t4Rows, fieldTypeNumber);
}

void FormT4s::add_cal_srcs() {
    links(*this, "SIN", {"ID SIN"});
    linkOtherInfoRows(*this, "trigger", t4Rows);
    linkOtherInfoBoxes(*this, T4_CODES);
    // Each list names what the matching calculation reads. Keep the two in step when a calculation
    // starts to use another box.
    links(*this, "line5554", {"CPP_exempt", "box26", "box14", "CPP_withheld_on_tax_exempt_income", "box71", "box81"});
    links(*this, "line5554_1", {"box26", "box81"});
    links(*this, "line5478", {"EI_exempt", "box24", "box14", "EI_withheld_on_tax_exempt_income", "box71", "box78", "box79",
                              "box80"});
    links(*this, "line5480", {"EI_exempt", "box24", "box14", "box78", "box79", "box80"});
    links(*this, "CPPQPPContribution", {"CPP_exempt", "box16", "box17", "box81", "line5554"});
    // The calculation reads currProvince and not a field of the slip, so the province of the ID
    // form stands here as its source.
    links(*this, "EIpremium", {"EI_exempt", "box18", "box55", "ID dec31_province_internal"});
    links(*this, "line5033", {"CPP_exempt", "line5554", "line5554_1", "box17"});
    links(*this, "line5034", {"CPP_exempt", "line5554", "line5554_1", "box16", "box81"});
    for (const char* s : {"CPP_exempt", "province", "box26", "box14"}) {
        add_field_src("line5548", s);
        add_field_src("line5549", s);
    }
    links(*this, "line5345", {"box78", "box79", "box80", "box22"});
    links(*this, "line5347", {"box71", "employment_code", "box14", "box16", "box17", "box18", "box81"});
    links(*this, "box14noQC", {"province", "box14", "box71"});
    links(*this, "PPIP_insurable_earning", {"box56", "box14"});
    links(*this, "PPIP_insurable_earning_QC", {"province", "PPIP_insurable_earning"});
}

QM_METHODS_BEGIN(FormT4, FormData)
    QM_CAL(SIN_cal)
    QM_CAL(trigger_cal)
    for (const char* c : T4_CODES) addFilledByTrigger(t, {std::string("box") + c});
    QM_CAL(line5554_cal)
    QM_CAL(line5554_1_cal)
    QM_CAL(line5478_cal)
    QM_CAL(line5480_cal)
    QM_CAL(CPPQPPContribution_cal)
    QM_CAL(EIpremium_cal)
    QM_CAL(line5033_cal)
    QM_CAL(line5034_cal)
    QM_CAL(line5548_cal)
    QM_CAL(line5549_cal)
    QM_CAL(line5345_cal)
    QM_CAL(line5347_cal)
    QM_CAL(box14noQC_cal)
    QM_CAL(PPIP_insurable_earning_cal)
    QM_CAL(PPIP_insurable_earning_QC_cal)
QM_METHODS_END

// The person's social insurance number.
void FormT4::SIN_cal() { storeIdSIN(); }

// Other information: each row's amount into the box of its code.
void FormT4::trigger_cal() { distributeNumericRows(*this, T4_CODES, t4Rows); }

// Pensionable earnings of the slip.
void FormT4::line5554_cal() {
    if (ticked("CPP_exempt")) return setResult0(0);
    // A blank box 26 falls back on box 14. Box 71 joins in only when contributions were withheld
    // on the exempt income: 30,000 in box 14 and 5,000 in box 71 give 35,000 with the tick and
    // 30,000 without.
    if (val("box26") == 0) {
        double x = val("box14");
        if (ticked("CPP_withheld_on_tax_exempt_income")) x += val("box71");
        return setResult(x);
    }
    // With box 81 in use, a filled box 26 is counted by line5554_1 instead, so the two lines don't
    // both take it.
    setResult(val("box81") == 0 ? val("box26") : 0);
}

// Pensionable earnings of placement-agency self-employment (box 81).
void FormT4::line5554_1_cal() {
    double b81 = val("box81"), b26 = val("box26");
    if (b81 == 0) return setResult0(0);
    // Box 26 caps the amount when filled: 20,000 in box 81 and 15,000 in box 26 give 15,000; with
    // box 26 blank the result is 20,000.
    setResult(b26 == 0 ? b81 : std::min(b26, b81));
}

// Insurable earnings of employment other than fishing.
void FormT4::line5478_cal() {
    // This test and its opposite in line5480 keep the slip's insurable earnings on one of the two
    // lines, never both.
    if (fishing()) return setResult0(0);
    if (ticked("EI_exempt")) return setResult0(0);
    if (val("box24") != 0) return setResult(val("box24"));
    double x = val("box14");
    if (ticked("EI_withheld_on_tax_exempt_income")) x += val("box71");
    setResult(x);
}

// Insurable earnings of fishing employment.
void FormT4::line5480_cal() {
    if (!fishing()) return setResult0(0);
    if (ticked("EI_exempt")) return setResult0(0);
    // Box 24 wins when it is filled. Unlike line5478, the fallback to box 14 takes no account of
    // box 71.
    setResult(val("box24") != 0 ? val("box24") : val("box14"));
}

// CPP/QPP contributions, at most the pensionable earnings unless box 81 is used.
void FormT4::CPPQPPContribution_cal() {
    if (ticked("CPP_exempt")) return setResult0(0);
    double x = val("box16") + val("box17");
    // The cap is skipped for box 81 because line5554 can then be 0 while contributions are due,
    // and capping would wipe them out.
    if (val("box81") == 0 && x > val("line5554")) x = val("line5554");
    setResult(x);
}

// EI premiums, with the PPIP premiums outside Quebec.
void FormT4::EIpremium_cal() {
    if (ticked("EI_exempt")) return setResult0(0);
    double x = val("box18");
    if (currProvince != "QC") x += val("box55");
    setResult(x);
}

// QPP contributions, at most the pensionable earnings.
void FormT4::line5033_cal() {
    if (ticked("CPP_exempt")) return setResult0(0);
    // The two lines together cover both kinds of earnings: with box 26 blank, 30,000 in box 14 and
    // 5,000 in box 81 set the limit at 35,000.
    double limit = val("line5554") + val("line5554_1");
    double x = val("box17");
    setResult(x > limit ? limit : x);
}

// CPP contributions, at most the pensionable earnings.
void FormT4::line5034_cal() {
    if (ticked("CPP_exempt")) return setResult0(0);
    double limit = val("line5554") + val("line5554_1");
    double x = val("box16");
    setResult(x > limit ? limit : x);
}

// QPP pensionable earnings.
void FormT4::line5548_cal() {
    if (ticked("CPP_exempt") || textOf("province") != "QC") return setResult0(0);
    // The slip's own province decides between this line and line5549, so the same earnings appear
    // on just one of them. A blank province counts as outside Quebec.
    setResult(val("box26") != 0 ? val("box26") : val("box14"));
}

// CPP pensionable earnings.
void FormT4::line5549_cal() {
    if (ticked("CPP_exempt") || textOf("province") == "QC") return setResult0(0);
    setResult(val("box26") != 0 ? val("box26") : val("box14"));
}

// Fishing income on which tax was deducted.
void FormT4::line5345_cal() {
    setResult(val("box22") != 0 ? val("box78") + val("box79") + val("box80") : 0);
}

// Tax-exempt income, with the placement-agency income of code 11.
void FormT4::line5347_cal() {
    double x = val("box71");
    // Box 81 is added only if all three conditions hold: code 11, nothing in box 14, and a
    // contribution or premium in box 16, 17 or 18.
    if (textOf("employment_code") == "11" && val("box14") == 0 &&
        (val("box16") != 0 || val("box17") != 0 || val("box18") != 0))
        x += val("box81");
    setResult(x);
}

// Employment income outside Quebec.
void FormT4::box14noQC_cal() {
    if (textOf("province") == "QC") return setResult0(0);
    setResult(val("box14") + val("box71"));
}

// PPIP insurable earnings.
void FormT4::PPIP_insurable_earning_cal() { setResult(val("box56") != 0 ? val("box56") : val("box14")); }

// PPIP insurable earnings of Quebec employment.
void FormT4::PPIP_insurable_earning_QC_cal() {
    if (textOf("province") != "QC") return setResult0(0);
    setResult(val("PPIP_insurable_earning"));
}

bool FormT4::form_validate(FieldData* entered) {
    const std::string_view name = entered->fieldName;
    if (name == "box16" || name == "box17" || name == "box18") {
        // Code 11 changes which income must come first: box 81 is then required, even if box 14 is
        // filled. With another code or none, one of boxes 14, 71, 78, 79 and 80 is enough.
        bool code11 = field("employment_code")->value == "11";
        bool noIncome = copyNum(*this, "box14") == 0 && copyNum(*this, "box71") == 0 && copyNum(*this, "box78") == 0 &&
                        copyNum(*this, "box79") == 0 && copyNum(*this, "box80") == 0;
        if (noIncome && !code11) {
            setMsgBox("First enter your employment income in box 14, box 71 (for status Indian employee) or box 78, 79, 80.");
            return false;
        }
        if (code11 && copyNum(*this, "box81") == 0) {
            setMsgBox("First enter your self-employment income (placement agency) in box 81.");
            return false;
        }
    } else if (name == "box56") {
        // Only an amount above the year's minimum needs box 55 first; a smaller one is accepted
        // without premiums.
        if (enteredAmount() > year::ppipMinimumEarnings && copyNum(*this, "box55") == 0) {
            setMsgBox("First enter your Employee's PPIP premiums (box55).");
            return false;
        }
    }
    return true;
}

// A slip without income keeps no contributions or premiums.
void FormT4::checkIncome() {
    // Batch runs skip the clearing, so contributions without income stay as they are there.
    if (inBatch) return;
    bool noIncome = copyNum(*this, "box14") == 0 && copyNum(*this, "box78") == 0 && copyNum(*this, "box79") == 0 &&
                    copyNum(*this, "box80") == 0 && copyNum(*this, "box71") == 0;
    if (!noIncome) return;
    // Box 81 counts as income only under code 11, matching the rule in form_validate.
    if (field("employment_code")->value == "11" && copyNum(*this, "box81") != 0) return;
    for (const char* b : {"box16", "box17", "box18"}) field(b)->setFieldValue("0");
}

void FormT4::Form_Change(FieldData* changed) {
    // Runs after a change to any field, so emptying the last income box also resets boxes 16 to 18
    // to 0.
    checkIncome();
    const std::string_view name = changed->fieldName;
    bool filled = !changed->value.empty();
    if (name == "CPP_exempt" && filled)
        MsgBox("If you select this box, amounts from this T4 slip will not be used to calculate CPP over payment. For more detail, see form T2204.");
    if (name == "EI_exempt" && filled)
        MsgBox("If you select this box, amounts from this T4 slip will not be used to calculate EI over payment. For more detail, see form T2204.");
    // Matches the code fields of the other-information rows by the start and end of their names,
    // whatever the row number. The advice follows the code typed, before any amount is looked at.
    if (name.rfind("add", 0) == 0 && name.size() >= 3 && name.compare(name.size() - 3, 3, "num") == 0) {
        int code = clampedInteger<int>(changed->numValue);
        if (code == 78 || code == 79 || code == 80)
            MsgBox("Use form T2121 to calculate your net fishing income.");
        else if (code == 81 || code == 82 || code == 83)
            MsgBox("Use form T2124/T2125 to calculate your net business income.");
        else if (code == 85)
            MsgBox("Use form MEDICAL to enter premiums for private health services plans.");
    }
}

}  // namespace qm
