#include "forms/federal/FormS4.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {
// The slip boxes summed by each amount from slips, as form and box. Each slip
// has its own box numbers: the T4PS gives the taxable amount of dividends other
// than eligible dividends in box 25 and of eligible dividends in box 31, the
// other way round from the T5.
const char* const kDividend1[][2] = {
    {"T5", "box11"}, {"T4PS", "box25"}, {"T3", "box32"}, {"T5013", "box51_1"}, {"T5013A", "box51_1"}};
const char* const kDividend5[][2] = {
    {"T5", "box25"}, {"T4PS", "box31"}, {"T3", "box50"}, {"T5013", "box52_1"}, {"T5013A", "box52_1"}};
const char* const kInterest1[][2] = {{"T3", "box25"},      {"T5", "box13"},     {"T5", "box14"},
                                     {"T5", "box15"},      {"T5", "box17-121"}, {"T5013", "box50"},
                                     {"T5013", "box55"},   {"T5013", "box58"},  {"T5013A", "box50"},
                                     {"T5013A", "box55"},  {"T5013A", "box58"}};
const char* const kPartnership1[][2] = {{"T5013", "box22"}, {"T5013A", "box22"}};
const char* const kCarrying1[][2] = {{"T5013", "box57"},  {"T5013", "box59"}, {"T5013A", "box57"},
                                     {"T5013A", "box59"}, {"T5003", "box10"}};

template <std::size_t N>
void linkBoxes(FormBase* type, const char* dest, const char* const (&boxes)[N][2]) {
    for (const auto& b : boxes) type->add_field_src(dest, b[1], b[0]);
}
template <std::size_t N>
double sumBoxes(const char* const (&boxes)[N][2]) {
    double total = 0;
    for (const auto& b : boxes) total += fieldSumValue(b[1], b[0]);
    return total;
}
}  // namespace

void FormS4s::init() {
    FormBase::init();
    add_formData();
}

void FormS4::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    auto group = [this](std::initializer_list<const char*> descs, std::initializer_list<const char*> amounts,
                        const char* total, int amountSubType = subTypeNone) {
        for (const char* d : descs) new_field(d, fieldTypeText);
        bool first = true;
        for (const char* a : amounts) {
            // The first amount is worked out from the slips; the others are entered.
            new_field(a, fieldTypeMoney, first ? subTypeNone : amountSubType);
            first = false;
        }
        new_field(total, fieldTypeMoney);
    };
    group({"dividend_desc2", "dividend_desc3", "dividend_desc4"}, {"dividend1", "dividend2", "dividend3"}, "line180");
    group({"dividend_desc5", "dividend_desc6", "dividend_desc7"}, {"dividend5", "dividend6", "dividend7"}, "line120");
    group({"interest_desc2", "interest_desc3", "foreign_interest_desc"},
          {"interest1", "interest2", "interest3", "foreign_interest"}, "line121");
    group({"partnership_income_desc2", "partnership_income_desc3"},
          {"partnership_income1", "partnership_income11", "partnership_income2", "partnership_income3"}, "line122",
          subTypeNegative);
    group({"carrying_charge_desc2", "interest_expenses_desc"},
          {"carrying_charge1", "carrying_charge11", "carrying_charge12", "carrying_charge2", "interest_expenses"},
          "line221");
    // The breakdown of line 121's interest.
    for (const char* f : {"bank_interest", "bond_interest", "trust_interest", "mortgage_interest", "joint_account"})
        new_field(f, fieldTypeMoney);
}

void FormS4s::add_cal_srcs() {
    linkBoxes(this, "dividend1", kDividend1);
    linkBoxes(this, "dividend5", kDividend5);
    for (const char* f : {"dividend1", "dividend2", "dividend3"}) add_field_src("line180", f);
    for (const char* f : {"line180", "dividend5", "dividend6", "dividend7"}) add_field_src("line120", f);
    linkBoxes(this, "interest1", kInterest1);
    linkIfPresent(*this, "foreign_interest", "foreign_investment_income_not_from_slips", "T2209");
    for (const char* f : {"interest1", "interest2", "interest3", "foreign_interest"}) add_field_src("line121", f);
    linkBoxes(this, "partnership_income1", kPartnership1);
    for (const char* f : {"partnership_income1", "partnership_income11", "partnership_income2", "partnership_income3"})
        add_field_src("line122", f);
    linkBoxes(this, "carrying_charge1", kCarrying1);
    for (const char* f :
         {"carrying_charge1", "carrying_charge11", "carrying_charge12", "carrying_charge2", "interest_expenses"})
        add_field_src("line221", f);
}

QM_METHODS_BEGIN(FormS4, FormData)
    QM_CAL(dividend1_cal)
    QM_CAL(line180_cal)
    QM_CAL(dividend5_cal)
    QM_CAL(line120_cal)
    QM_CAL(interest1_cal)
    QM_CAL(foreign_interest_cal)
    QM_CAL(line121_cal)
    QM_CAL(partnership_income1_cal)
    QM_CAL(line122_cal)
    QM_CAL(carrying_charge1_cal)
    QM_CAL(line221_cal)
QM_METHODS_END

// Eligible dividends from the slips.
void FormS4::dividend1_cal() { setResult(sumBoxes(kDividend1)); }
// Line 180: taxable amount of eligible dividends.
void FormS4::line180_cal() { setResult(val("dividend1") + val("dividend2") + val("dividend3")); }
// Other than eligible dividends from the slips.
void FormS4::dividend5_cal() { setResult(sumBoxes(kDividend5)); }
// Line 120: all taxable dividends, line 180 included.
void FormS4::line120_cal() {
    setResult(val("line180") + val("dividend5") + val("dividend6") + val("dividend7"));
}
// Interest and other investment income from the slips.
void FormS4::interest1_cal() { setResult(sumBoxes(kInterest1)); }
// Foreign investment income not on slips, over the T2209 copies.
void FormS4::foreign_interest_cal() { setResult(linkedSum("foreign_investment_income_not_from_slips", "T2209")); }
// Line 121: interest and other investment income.
void FormS4::line121_cal() {
    setResult(val("interest1") + val("interest2") + val("interest3") + val("foreign_interest"));
}
// Partnership income from the slips.
void FormS4::partnership_income1_cal() { setResult(sumBoxes(kPartnership1)); }
// Line 122: net partnership income, a loss allowed.
void FormS4::line122_cal() {
    setResult(val("partnership_income1") + val("partnership_income11") + val("partnership_income2") +
              val("partnership_income3"));
}
// Carrying charges from the slips.
void FormS4::carrying_charge1_cal() { setResult(sumBoxes(kCarrying1)); }
// Line 221: carrying charges and interest expenses.
void FormS4::line221_cal() {
    setResult(val("carrying_charge1") + val("carrying_charge11") + val("carrying_charge12") +
              val("carrying_charge2") + val("interest_expenses"));
}

// Printed (1) once it holds an amount of the T1 lines.
int FormS4::printNum() {
    for (const char* f : {"line120", "line121", "line122", "line221"})
        if (field(f)->numValue != 0) return 1;
    return -1;
}

}  // namespace qm
