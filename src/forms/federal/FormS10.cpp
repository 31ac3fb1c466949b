#include "forms/federal/FormS10.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// PPIP and EI figures of the year.
constexpr double maxInsurable = year::s10MaxInsurable;
constexpr double deductiblePart = year::s10DeductiblePart;
constexpr double maxPPIPCredit = year::parentalMaximum;
constexpr double minEIEarnings = year::eiMinimumEarnings;
constexpr double maxEIEarnings = year::eiMaximumEarnings;
constexpr double maxEIPremium = year::eiMaximumPremiumQC;

}  // namespace

void FormS10s::init() {
    FormBase::init();
    add_formData();
}

void FormS10::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // PPIP premium on self-employment earnings.
    new_field("line379", fieldTypeMoney, subTypeNone, 2);
    new_field("line2", fieldTypeMoney, subTypeNone, 2, "0");
    for (const char* f : {"line3", "line4", "line5"}) new_field(f, fieldTypeMoney, subTypeNone, 2);
    new_field("line5_1", fieldTypePercent, subTypeNone, 3, year::figureText(year::s10Line51Percent).c_str());
    for (const char* f : {"line6_1", "line6", "line7_1", "line7", "line8", "line9", "line10_1", "line10"})
        new_field(f, fieldTypeMoney, subTypeNone, 2);
    // PPIP premium on employment income earned outside Quebec.
    new_field("line377", fieldTypeMoney, subTypeNone, 0);
    new_field("line12", fieldTypeMoney, subTypeNone, 2, "0");
    new_field("line380", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line14_1", "line14", "line15"}) new_field(f, fieldTypeMoney, subTypeNone, 2);
    new_field("line15_1", fieldTypePercent, subTypeNone, 3, year::figureText(year::s10Line151Percent, 3).c_str());
    for (const char* f : {"line16_1", "line16", "line17"}) new_field(f, fieldTypeMoney, subTypeNone, 2);
    // EI premiums.
    new_field("line17_1", fieldTypePercent, subTypeNone, 2, year::figureText(year::s10Line171Percent).c_str());
    for (const char* f : {"line18", "line19", "line20", "line21_1", "line21"})
        new_field(f, fieldTypeMoney, subTypeNone, 2);
}

void FormS10::init_value() {
    field("line2")->setFieldValue(year::figureText(year::s10MaxInsurable));
    field("line12")->setFieldValue(year::figureText(year::s10MaxInsurable));
}

void FormS10s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line379", {"S8 sl_line27"});
    links(t, "line3", {"T4 PPIP_insurable_earning"});
    links(t, "line4", {"line2", "line3"});
    links(t, "line5", {"line379", "line4"});
    links(t, "line6_1", {"line5", "line5_1"});
    links(t, "line6", {"line6_1"});
    links(t, "line7_1", {"line6"});
    links(t, "line7", {"line7_1"});
    links(t, "line8", {"line6"});
    links(t, "line9", {"line7"});
    links(t, "line10_1", {"line8", "line9"});
    links(t, "line10", {"line10_1"});
    links(t, "line377", {"T4 box14noQC", "T2209 foreign_employment_income_not_from_slips"});
    links(t, "line380", {"T4 PPIP_insurable_earning_QC"});
    links(t, "line14_1", {"line12", "line380"});
    links(t, "line14", {"line14_1"});
    links(t, "line15", {"line377", "line14"});
    links(t, "line16_1", {"line15", "line15_1"});
    links(t, "line16", {"line16_1"});
    links(t, "line17", {"T4 line5478", "T4 line5480", "T4F line5480"});
    links(t, "line18", {"line17", "line17_1"});
    links(t, "line19", {"T4 box18"});
    links(t, "line20", {"line18"});
    links(t, "line21_1", {"line19", "line20"});
    links(t, "line21", {"line21_1"});
}

QM_METHODS_BEGIN(FormS10, FormData)
    QM_CAL(line379_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_1_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_1_cal)
    QM_CAL(line10_cal)
    QM_CAL(line377_cal)
    QM_CAL(line380_cal)
    QM_CAL(line14_1_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_1_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_1_cal)
    QM_CAL(line21_cal)
QM_METHODS_END

// Line 379: net self-employment earnings (Schedule 8).
void FormS10::line379_cal() { setResult(fieldSumValue("sl_line27", "S8")); }
// Line 3: PPIP insurable earnings from employment.
void FormS10::line3_cal() { setResult(fieldSumValue("PPIP_insurable_earning", "T4")); }
// Line 4: line 2 minus line 3.
void FormS10::line4_cal() { setResult(pos(val("line2") - val("line3"))); }
// Line 5: the lesser of lines 379 and 4.
void FormS10::line5_cal() { setResult(std::min(val("line379"), val("line4"))); }
// Line 6: line 5 at the PPIP rate.
void FormS10::line6_1_cal() { setResult(val("line5") * val("line5_1")); }
void FormS10::line6_cal() { setResult(val("line6_1")); }
void FormS10::line7_1_cal() { setResult(val("line6")); }
// Line 7: the deductible part of the premium (T1 line 223).
void FormS10::line7_cal() { setResult(val("line7_1") * deductiblePart); }
void FormS10::line8_cal() { setResult(val("line6")); }
void FormS10::line9_cal() { setResult(val("line7")); }
void FormS10::line10_1_cal() { setResult(pos(val("line8") - val("line9"))); }
// Line 10: the part that counts as a credit, at most 300.08.
void FormS10::line10_cal() { setResult(std::min(val("line10_1"), maxPPIPCredit)); }

// Line 377: employment income earned outside Quebec.
void FormS10::line377_cal() {
    setResult(fieldSumValue("box14noQC", "T4") + val("foreign_employment_income_not_from_slips", "T2209"));
}
// Line 380: PPIP insurable earnings of the Quebec slips.
void FormS10::line380_cal() { setResult(std::min(maxInsurable, fieldSumValue("PPIP_insurable_earning_QC", "T4"))); }
void FormS10::line14_1_cal() { setResult(pos(val("line12") - val("line380"))); }
void FormS10::line14_cal() { setResult(val("line14_1")); }
// Line 15: the lesser of lines 377 and 14.
void FormS10::line15_cal() { setResult(std::min(val("line377"), val("line14"))); }
void FormS10::line16_1_cal() { setResult(val("line15") * val("line15_1")); }
// Line 16: PPIP premium on that income, at most 300.08.
void FormS10::line16_cal() { setResult(std::min(val("line16_1"), maxPPIPCredit)); }

// Line 17: EI insurable earnings, nothing under 2,000, at most 42,300.
void FormS10::line17_cal() {
    const double earnings =
        fieldSumValue("line5478", "T4") + fieldSumValue("line5480", "T4") + fieldSumValue("line5480", "T4F");
    setResult(earnings < minEIEarnings ? 0 : std::min(earnings, maxEIEarnings));
}
// Line 18: EI premiums payable, at most 583.74.
void FormS10::line18_cal() { setResult(std::min(val("line17") * val("line17_1"), maxEIPremium)); }
// Line 19: EI premiums deducted on the T4 slips.
void FormS10::line19_cal() { setResult(fieldSumValue("box18", "T4")); }
void FormS10::line20_cal() { setResult(val("line18")); }
// Line 21: premiums deducted in excess (T1 line 450).
void FormS10::line21_1_cal() { setResult(pos(val("line19") - val("line20"))); }
void FormS10::line21_cal() { setResult(val("line21_1")); }

// Printed only for a resident of Quebec with a premium, a refund or EI premiums both payable and deducted.
int FormS10::printNum() {
    if (currProvince != "QC") return -1;
    auto nonZero = [this](const char* name) { return field(name)->numValue != 0; };
    if (nonZero("line7") || nonZero("line10") || nonZero("line16") || nonZero("line21")) return 0;
    return nonZero("line18") && nonZero("line19") ? 0 : -1;
}

}  // namespace qm
