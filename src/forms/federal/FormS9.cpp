#include "forms/federal/FormS9.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {
// The donation boxes of the slips.
const char* const kSlipDonations[][2] = {{"T3", "box48"},     {"T4", "box46"},      {"T4A", "box46"},
                                         {"T5013", "box103"}, {"T5013A", "box103"}, {"T5003", "box13"}};
// Column 6 of the gift rows of T1170.
const char* const kT1170Gifts[] = {"mutual_fund_col6_line1", "mutual_fund_col6_line2", "mutual_fund_col6_line3",
                                   "bond_col6_line1",        "bond_col6_line2",        "bond_col6_line3",
                                   "land_col6_line4"};
const char* const kPriorYears[] = {"chart03_amount2", "chart03_amount3", "chart03_amount4", "chart03_amount5"};

// The unused donations of the previous years, row 1 left out.
double priorYears() {
    double total = 0;
    for (const char* f : kPriorYears) total += val(f, "DONATION");
    return total;
}
}  // namespace

void FormS9s::init() {
    FormBase::init();
    add_formData();
}

void FormS9::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line342_1", fieldTypeMoney);
    new_field("line1_3", fieldTypeMoney);
    pageNum = 1;
    for (const char* f : {"line1_1", "line1_2", "line1", "line2", "line2_1", "line337"}) new_field(f, fieldTypeMoney);
    new_field("line339", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line5_1", "line5", "line6"}) new_field(f, fieldTypeMoney);
    new_field("line340", fieldTypeMoney, subTypeNone, 0);
    new_field("line342", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line344", "line345", "line346", "line347", "line348", "line9"}) new_field(f, fieldTypeMoney);
}

void FormS9s::add_cal_srcs() {
    for (const auto& s : kSlipDonations) add_field_src("line1_1", s[1], s[0]);
    add_field_src("line1_2", "chart01_total", "DONATION");
    for (const char* f : kT1170Gifts) linkIfPresent(*this, "line1_2", f, "T1170");
    links(*this, "line1_3", {"line1_1", "line1_2"});
    for (const char* f : {"chart03_total", "allow_US_donation", "chart04_carry", "US_donation_carry", "chart04_carry_1",
                          "chart03_amount1", "chart03_amount1_1", "chart03_amount2", "chart03_amount3",
                          "chart03_amount4", "chart03_amount5"})
        add_field_src("line1_3", f, "DONATION");
    links(*this, "line1", {"line1_3", "DONATION transferTo1", "DONATION transferFrom1"});
    links(*this, "line2_1", {"T1 line236"});
    links(*this, "line2", {"line2_1"});
    links(*this, "line337", {"DONATION chart2_line3", "DONATION chart21_line3"});
    links(*this, "line339", {"DONATION chart1_line3"});
    links(*this, "line5_1", {"line337", "line339"});
    links(*this, "line5", {"line5_1"});
    links(*this, "line6", {"line2", "line5", "T1 line236"});
    links(*this, "line340", {"line1", "line2", "line6"});
    links(*this, "line342_1", {"T5013 box104", "T5013A box104", "DONATION chart02_total"});
    add_field_src("line342", "line342_1");
    for (const char* f : kPriorYears) add_field_src("line342", f, "DONATION");
    links(*this, "line342", {"line1_1", "line1_2", "DONATION chart04_carry", "DONATION transferTo2",
                             "DONATION transferFrom2"});
    links(*this, "line344", {"line340", "line342"});
    links(*this, "line345", {"line344"});
    links(*this, "line346", {"line345"});
    links(*this, "line347", {"line344", "line345"});
    links(*this, "line348", {"line347"});
    links(*this, "line9", {"line346", "line348"});
}

QM_METHODS_BEGIN(FormS9, FormData)
    QM_CAL(line1_1_cal)
    QM_CAL(line1_2_cal)
    QM_CAL(line1_3_cal)
    QM_CAL(line1_cal)
    QM_CAL(line2_1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line337_cal)
    QM_CAL(line339_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line340_cal)
    QM_CAL(line342_1_cal)
    QM_CAL(line342_cal)
    QM_CAL(line344_cal)
    QM_CAL(line345_cal)
    QM_CAL(line346_cal)
    QM_CAL(line347_cal)
    QM_CAL(line348_cal)
    QM_CAL(line9_cal)
QM_METHODS_END

// Donations from the slips.
void FormS9::line1_1_cal() {
    double total = 0;
    for (const auto& s : kSlipDonations) total += fieldSumValue(s[1], s[0]);
    setResult(total);
}

// Receipts on DONATION and the gifts reported on T1170.
void FormS9::line1_2_cal() {
    double total = val("chart01_total", "DONATION");
    for (const char* f : kT1170Gifts) total += linkedValue(f, "T1170");
    setResult(total);
}

// Charitable donations available: this year's, the previous years' and the allowed U.S. donations,
// less what is carried forward.
void FormS9::line1_3_cal() {
    double thisYear = val("line1_1") + val("line1_2");
    setResult(thisYear + val("chart03_total", "DONATION") + val("allow_US_donation", "DONATION") -
              std::min(val("chart04_carry", "DONATION"), priorYears() + thisYear));
}

// Line 1: less the transfer to the spouse, plus the spouse's transfer, not below 0.
void FormS9::line1_cal() {
    setResult(pos(val("line1_3") - val("transferTo1", "DONATION") + val("transferFrom1", "DONATION")));
}

// Line 2: 75 % of net income (T1 line 236).
void FormS9::line2_1_cal() { setResult(val("line236", "T1")); }
void FormS9::line2_cal() { setResult(val("line2_1") * year::s9Line2Share); }

// Lines 337 and 339: gifts of depreciable and of capital property.
void FormS9::line337_cal() { setResult(val("chart2_line3", "DONATION") + val("chart21_line3", "DONATION")); }
void FormS9::line339_cal() { setResult(val("chart1_line3", "DONATION")); }
void FormS9::line5_1_cal() { setResult(val("line337") + val("line339")); }
void FormS9::line5_cal() { setResult(val("line5_1") * year::s9Line5Share); }

// Line 6: line 2 plus line 5, at most net income.
void FormS9::line6_cal() { setResult(std::min(val("line2") + val("line5"), val("line236", "T1"))); }

// Line 340: allowable charitable donations.
void FormS9::line340_cal() {
    double line1 = val("line1");
    if (line1 < val("line2")) setResult(line1);
    else setResult(std::min(line1, val("line6")));
}

// Cultural and ecological gifts from the slips and DONATION.
void FormS9::line342_1_cal() {
    setResult(fieldSumValue("box104", "T5013") + fieldSumValue("box104", "T5013A") + val("chart02_total", "DONATION"));
}

// Line 342: the gifts, less the carry-forward beyond the charitable donations and the transfers; no income limit.
void FormS9::line342_cal() {
    double excess = std::min(0.0, val("line1_1") + priorYears() + val("line1_2") - val("chart04_carry", "DONATION"));
    setResult(val("line342_1") + excess - val("transferTo2", "DONATION") + val("transferFrom2", "DONATION"));
}

// Line 344: total donations and gifts.
void FormS9::line344_cal() { setResult(val("line340") + val("line342")); }
// Line 345: the first 200.
void FormS9::line345_cal() { setResult(std::min(val("line344"), year::s9Line345Cap)); }
// 15 % of line 345.
void FormS9::line346_cal() { setResult(val("line345") * year::creditRate); }
// Line 347: the part over 200.
void FormS9::line347_cal() { setResult(pos(val("line344") - val("line345"))); }
// 29 % of line 347.
void FormS9::line348_cal() { setResult(val("line347") * year::federalTopRate); }
// The credit, to Schedule 1 line 349.
void FormS9::line9_cal() { setResult(val("line346") + val("line348")); }

int FormS9::printNum() { return field("line9")->numValue != 0 ? 0 : -1; }

}  // namespace qm
