#include "forms/slips/FormT4A.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

bool codeIn(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// Footnote codes of box 28 that go to line 130.
bool otherIncomeCode(const std::string& code) {
    return codeIn(code, {"00", "06", "09", "13", "16", "17", "23", "25", "29", "30", "34"});
}

// 65 or older: the worksheet's age amount of the slip's return is not zero.
bool senior() { return val("line301_line1", "WS") != 0; }

// Annuities of box 24 with the box 28 amount of code 33.
double annuities() { return val("box24") + (textOf("box38") == "33" ? val("box28") : 0); }

}  // namespace

void FormT4As::init() {
    FormBase::init();
    add_formData();
}

void FormT4A::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (const char* f : {"line104", "line115", "line115_1", "line125", "line130", "educationAmount", "line5345",
                          "line6828", "line6827", "earnedIncome", "pre1990Service", "box07", "nonPensionAmount"})
        new_field(f, fieldTypeMoney);
    new_field("spouse_line301_line1", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    for (const char* f : {"spouse_nonPensionAmount", "pension_tax", "SPP_pension"}) new_field(f, fieldTypeMoney);
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("income_tax_withheld", fieldTypeText);  // tax deducted on the non-pension amounts
    new_field("SPP", fieldTypeText);                  // box 16 is a Saskatchewan Pension Plan pension
    new_field("box16", fieldTypeMoney);               // pension or superannuation
    new_field("box18", fieldTypeMoney);               // lump-sum payments
    new_field("box20", fieldTypeMoney);               // self-employed commissions
    new_field("box22", fieldTypeMoney);               // income tax deducted
    new_field("box24", fieldTypeMoney);               // annuities
    new_field("box26", fieldTypeMoney);               // eligible retiring allowances
    new_field("box27", fieldTypeMoney);               // non-eligible retiring allowances
    new_field("box28", fieldTypeMoney);               // other income, routed by box 38
    new_field("box30", fieldTypeMoney);               // patronage allocations
    new_field("box32", fieldTypeMoney);               // RPP contributions (past service)
    new_field("box34", fieldTypeMoney);               // pension adjustment
    new_field("box36", fieldTypeText);                // plan registration number
    new_field("box40", fieldTypeMoney);               // RESP accumulated income payments
    new_field("box42", fieldTypeMoney);               // RESP educational assistance payments
    new_field("box46", fieldTypeMoney);               // charitable donations
    new_field("box12", fieldTypeSIN);
    new_field("box38", fieldTypeText);  // footnote code of box 28
    for (const char* f : {"education_amount_eligible", "box13", "box14", "box61", "payer_name", "recipient_first_name",
                          "recipient_last_name", "recipient_initials", "death_of_spouse"})
        new_field(f, fieldTypeText);
    new_field("non_pension_tax", fieldTypeMoney);  // part of box 22 deducted on non-pension amounts
}

void FormT4As::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    for (const char* d : {"line104", "box07", "line125"}) {
        add_field_src(d, "box28");
        add_field_src(d, "box38");
    }
    links(*this, "line130", {"death_of_spouse", "WS line301_line1"});
    links(*this, "line130", {"box24", "box28", "box38", "box18", "box26", "box27", "box30", "box40", "box42"});
    links(*this, "line115", {"death_of_spouse", "WS line301_line1", "box24", "box28", "box38"});
    links(*this, "line115_1", {"death_of_spouse", "box24", "box28", "box38"});
    links(*this, "nonPensionAmount", {"WS line301_line1", "death_of_spouse", "box24"});
    links(*this, "spouse_line301_line1", {"WS line301_line1"});
    links(*this, "spouse_nonPensionAmount", {"spouse_line301_line1", "death_of_spouse", "box24"});
    links(*this, "pension_tax", {"non_pension_tax", "box16", "line115", "line115_1", "box22"});
    for (const char* d : {"educationAmount", "earnedIncome"})
        for (const char* s : {"box28", "box38", "education_amount_eligible"}) add_field_src(d, s);
    links(*this, "line5345", {"box18", "box22", "box26", "box27", "box28", "box30", "box40", "box42", "income_tax_withheld"});
    for (const char* d : {"line6827", "line6828"}) {
        add_field_src(d, "box38");
        add_field_src(d, "box40");
    }
    links(*this, "pre1990Service", {"box38", "box32"});
    links(*this, "SPP_pension", {"SPP", "box16"});
}

QM_METHODS_BEGIN(FormT4A, FormData)
    QM_CAL(box12_cal)
    QM_CAL(line104_cal)
    QM_CAL(box07_cal)
    QM_CAL(line125_cal)
    QM_CAL(line130_cal)
    QM_CAL(line115_cal)
    QM_CAL(line115_1_cal)
    QM_CAL(nonPensionAmount_cal)
    QM_CAL(spouse_line301_line1_cal)
    QM_CAL(spouse_nonPensionAmount_cal)
    QM_CAL(pension_tax_cal)
    QM_CAL(educationAmount_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(line5345_cal)
    QM_CAL(line6827_cal)
    QM_CAL(line6828_cal)
    QM_CAL(pre1990Service_cal)
    QM_CAL(SPP_pension_cal)
QM_METHODS_END

// Box 12: the person's social insurance number.
void FormT4A::box12_cal() { storeIdSIN(); }

// Other employment income: box 28 of codes 04, 07, 18, 19, 27 and 32.
void FormT4A::line104_cal() {
    if (codeIn(textOf("box38"), {"04", "07", "18", "19", "27", "32"})) return setResult(val("box28"));
    setResult0(0);
}

// Box 28 of code 07.
void FormT4A::box07_cal() { textOf("box38") == "07" ? setResult(val("box28")) : setResult0(0); }

// Line 125: box 28 of code 31.
void FormT4A::line125_cal() { textOf("box38") == "31" ? setResult(val("box28")) : setResult0(0); }

// Other income: lump sums, retiring allowances, patronage, RESP payments, box 28 of
// the other-income codes, and annuities of a person under 65.
void FormT4A::line130_cal() {
    double x = val("box18") + val("box26") + val("box27") + val("box30") + val("box40") + val("box42");
    if (otherIncomeCode(textOf("box38"))) x += val("box28");
    if (!ticked("death_of_spouse") && !senior()) x += annuities();
    setResult(x);
}

// Annuities as pension income at 65 or older.
void FormT4A::line115_cal() {
    if (!ticked("death_of_spouse") && senior()) return setResult(annuities());
    setResult0(0);
}

// Annuities received on the death of a spouse.
void FormT4A::line115_1_cal() {
    if (ticked("death_of_spouse")) return setResult(annuities());
    setResult0(0);
}

// Annuities that are not pension income.
void FormT4A::nonPensionAmount_cal() {
    if (!senior() && !ticked("death_of_spouse")) return setResult(val("box24"));
    setResult0(0);
}

// The spouse's age amount.
void FormT4A::spouse_line301_line1_cal() { setResult(val("line301_line1", "WS")); }

// Annuities that are not pension income for the spouse.
void FormT4A::spouse_nonPensionAmount_cal() {
    if (val("spouse_line301_line1") == 0 && !ticked("death_of_spouse")) return setResult(val("box24"));
    setResult0(0);
}

// Tax deducted on pension income.
void FormT4A::pension_tax_cal() {
    if (val("box16") == 0 && val("line115") == 0 && val("line115_1") == 0) return setResult0(0);
    double tax = val("box22"), nonPension = val("non_pension_tax");
    setResult(nonPension == 0 ? tax : std::max(0.0, tax - nonPension));
}

// Education amount: box 28 of code 05 without the eligibility tick.
void FormT4A::educationAmount_cal() {
    setResult(textOf("box38") == "05" && !ticked("education_amount_eligible") ? val("box28") : 0);
}

// Earned income of code 05 above the exempt part.
void FormT4A::earnedIncome_cal() {
    double x = 0;
    if (textOf("box38") == "05") {
        double b28 = val("box28");
        if (ticked("education_amount_eligible")) {
            if (b28 > year::t4aEducationExemption) x = b28 - year::t4aEducationExemption;
        } else if (b28 > year::scholarshipExemption) {
            x = b28 - year::scholarshipExemption;
        }
    }
    setResult(x);
}

// Non-pension amounts on which tax was deducted.
void FormT4A::line5345_cal() {
    double x = 0;
    if (val("box22") != 0 && ticked("income_tax_withheld"))
        x = val("box18") + val("box26") + val("box27") + val("box28") + val("box30") + val("box40") +
            val("box42");
    setResult(x);
}

// RESP accumulated income payments of code 22.
void FormT4A::line6827_cal() { textOf("box38") == "22" ? setResult(val("box40")) : setResult0(0); }

// RESP accumulated income payments of any other code.
void FormT4A::line6828_cal() { textOf("box38") != "22" ? setResult(val("box40")) : setResult0(0); }

// Past-service contributions for service before 1990 (code 26).
void FormT4A::pre1990Service_cal() { setResult(textOf("box38") == "26" ? val("box32") : 0); }

// Saskatchewan Pension Plan pension.
void FormT4A::SPP_pension_cal() { setResult(ticked("SPP") ? val("box16") : 0); }

void FormT4A::Form_Change(FieldData* changed) {
    const std::string_view name = changed->fieldName;
    if (name == "box38") {
        if (changed->value == "06")
            MsgBox(deathBenefitMessage("in box 28 "));
        else if (changed->value == "05")
            MsgBox("If you received the amount in box 28 (other than an artist's project grant) for a program for which you can claim the education amount for this tax year, you can claim some deduction for the income.\nTo claim the deduction, check box beneath box 38.");
    } else if (name == "box28" && changed->numValue != 0) {
        MsgBox("Enter box 38, footnote codes, for the type of payment. If no footnote code is needed, enter 00.");
    } else if (name == "box20" && changed->numValue != 0) {
        MsgBox("Use form T2124/T2125 to calculate your net commissions income.");
    } else if (name == "box30" && changed->numValue != 0) {
        MsgBox("Do not enter box 30 if it was for goods or services you consumed and for which you cannot deduct the cost when you calculate your income.");
    }
}

}  // namespace qm
