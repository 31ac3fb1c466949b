#include "forms/federal/FormS11.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

constexpr double monthsInYear = 12;
// Monthly education and textbook amounts of the year.
constexpr double partTimeEducation = year::s11PartTimeEducation, partTimeTextbook = year::s11PartTimeTextbook;
constexpr double fullTimeEducation = year::s11FullTimeEducation, fullTimeTextbook = year::s11FullTimeTextbook;
constexpr double maxTransfer = year::s11MaxTransfer;
// The transfer to a spouse or other person is at most line 23.
constexpr EntryCap transferCap{"line327", "line23", "Line 327 can't be more than line 23."};

}  // namespace

void FormS11s::init() {
    FormBase::init();
    add_formData();
}

void FormS11::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line1", fieldTypeMoney, subTypeNone, 2);
    new_field("line320", fieldTypeMoney, subTypeNone, 0);
    new_field("line3_1", fieldTypeNumber, subTypeNone, 1);
    new_field("line3", fieldTypeMoney, subTypeNone, 0);
    new_field("line4_1", fieldTypeNumber, subTypeNone, 1);
    new_field("line4", fieldTypeMoney, subTypeNone, 0);
    new_field("line321", fieldTypeMoney, subTypeNone, 0);
    new_field("line321_1", fieldTypeMoney, subTypeNone, 0);
    new_field("line6_1", fieldTypeNumber, subTypeNone, 1);
    new_field("line6", fieldTypeMoney, subTypeNone, 0);
    new_field("line7_1", fieldTypeNumber, subTypeNone, 1);
    new_field("line7", fieldTypeMoney, subTypeNone, 0);
    new_field("line322", fieldTypeMoney, subTypeNone, 0);
    new_field("line322_1", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line9", "line9_1", "line10", "line11", "line12", "line13", "line14", "line14_1", "line15",
                          "line16", "line17", "line18", "line19", "line20", "line21", "line22", "line23"})
        new_field(f, fieldTypeMoney, subTypeNone, 2);
    new_field("line327", fieldTypeMoney, subTypeNone, 0);
    new_field("line327_1", fieldTypeText);
    new_field("line25", fieldTypeMoney, subTypeNone, 2);
}

void FormS11s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"CARRY federalTuition1"});
    links(t, "line320", {"T2202A tuitionTotal"});
    links(t, "line3_1", {"T2202A partTimeTotal", "line6_1"});
    links(t, "line3", {"line3_1"});
    links(t, "line4_1", {"line3_1"});
    links(t, "line4", {"line4_1"});
    links(t, "line321_1", {"line3", "line4"});
    links(t, "line321", {"line321_1"});
    links(t, "line6_1", {"T2202A fullTimeTotal"});
    links(t, "line6", {"line6_1"});
    links(t, "line7_1", {"line6_1"});
    links(t, "line7", {"line7_1"});
    links(t, "line322_1", {"line6", "line7"});
    links(t, "line322", {"line322_1"});
    links(t, "line9_1", {"line320", "line321", "line322"});
    links(t, "line9", {"line9_1"});
    links(t, "line10", {"line1", "line9"});
    links(t, "line11", {"S1 line37", "S1 col1_line4"});
    links(t, "line12", {"S1 line300", "S1 line301", "S1 line303", "S1 line305", "S1 line367", "S1 line306",
                        "S1 line308", "S1 line310", "S1 line312", "S1 line363", "S1 line364", "S1 line365",
                        "S1 line368", "S1 line369", "ID dec31_province_internal", "S1 line375", "S1 line376",
                        "S1 line378", "S1 line313", "S1 line314", "S1 line315", "S1 line316", "S1 line318",
                        "RC269 line5120"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line14_1", {"line1", "line13"});
    links(t, "line15", {"line13", "line14_1"});
    links(t, "line14", {"line14_1"});
    links(t, "line16", {"line9", "line15"});
    links(t, "line17", {"line14", "line16"});
    links(t, "line18", {"line10"});
    links(t, "line19", {"line17"});
    links(t, "line20", {"line18", "line19"});
    links(t, "line21", {"line9"});
    links(t, "line22", {"line16"});
    links(t, "line23", {"line21", "line22"});
    links(t, "line25", {"line20", "line327"});
}

QM_METHODS_BEGIN(FormS11, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line320_cal)
    QM_CAL(line3_1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line321_1_cal)
    QM_CAL(line321_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_1_cal)
    QM_CAL(line7_cal)
    QM_CAL(line322_1_cal)
    QM_CAL(line322_cal)
    QM_CAL(line9_1_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_1_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
    QM_CAL(line25_cal)
QM_METHODS_END

// Line 1: unused federal amounts of earlier years.
void FormS11::line1_cal() { setResult(val("federalTuition1", "CARRY")); }
// Line 320: eligible tuition fees.
void FormS11::line320_cal() { setResult(fieldSumValue("tuitionTotal", "T2202A")); }

// Months of part-time study; full-time and part-time months together are at most 12, full-time first.
void FormS11::line3_1_cal() {
    const double partTime = fieldSumValue("partTimeTotal", "T2202A");
    const double fullTime = val("line6_1");
    setResult(fullTime + partTime > 12 ? 12 - fullTime : partTime);
}
// Line 3: part-time education amount.
void FormS11::line3_cal() { setResult(val("line3_1") * partTimeEducation); }
void FormS11::line4_1_cal() { setResult(val("line3_1")); }
// Line 4: part-time textbook amount.
void FormS11::line4_cal() { setResult(val("line4_1") * partTimeTextbook); }
void FormS11::line321_1_cal() { setResult(val("line3") + val("line4")); }
void FormS11::line321_cal() { setResult(val("line321_1")); }

// Months of full-time study, at most 12.
void FormS11::line6_1_cal() { setResult(std::min(monthsInYear, fieldSumValue("fullTimeTotal", "T2202A"))); }
// Line 6: full-time education amount.
void FormS11::line6_cal() { setResult(val("line6_1") * fullTimeEducation); }
void FormS11::line7_1_cal() { setResult(val("line6_1")); }
// Line 7: full-time textbook amount.
void FormS11::line7_cal() { setResult(val("line7_1") * fullTimeTextbook); }
void FormS11::line322_1_cal() { setResult(val("line6") + val("line7")); }
void FormS11::line322_cal() { setResult(val("line322_1")); }

// Line 9: amounts of the year.
void FormS11::line9_1_cal() { setResult(val("line320") + val("line321") + val("line322")); }
void FormS11::line9_cal() { setResult(val("line9_1")); }
// Line 10: total available.
void FormS11::line10_cal() { setResult(val("line1") + val("line9")); }

// Line 11: federal tax on taxable income divided by the lowest federal rate.
void FormS11::line11_cal() {
    const double rate = val("col1_line4", "S1");
    setResult(rate != 0 ? val("line37", "S1") / rate : 0);
}

// Line 12: the other non-refundable credit amounts; the PPIP lines count for Quebec residents only.
void FormS11::line12_cal() {
    double sum = 0;
    for (const char* f : {"line300", "line301", "line303", "line305", "line367", "line306", "line308", "line310",
                          "line312", "line363", "line364", "line365", "line368", "line369", "line313", "line314",
                          "line315", "line316", "line318"})
        sum += val(f, "S1");
    sum += val("line5120", "RC269");
    if (province("QC")) sum += val("line375", "S1") + val("line376", "S1") + val("line378", "S1");
    setResult(sum);
}

// Line 13: room left for this claim.
void FormS11::line13_cal() { setResult(pos(val("line11") - val("line12"))); }
// Line 14: unused amounts of earlier years claimed first.
void FormS11::line14_1_cal() { setResult(std::min(val("line1"), val("line13"))); }
void FormS11::line15_cal() { setResult(val("line13") - val("line14_1")); }
void FormS11::line14_cal() { setResult(val("line14_1")); }
// Line 16: amounts of the year claimed.
void FormS11::line16_cal() { setResult(std::min(val("line9"), val("line15"))); }
// Line 17: amount claimed on Schedule 1 line 323.
void FormS11::line17_cal() { setResult(val("line14") + val("line16")); }
void FormS11::line18_cal() { setResult(val("line10")); }
void FormS11::line19_cal() { setResult(val("line17")); }
void FormS11::line20_cal() { setResult(val("line18") - val("line19")); }
// Line 21: amounts of the year, at most 5,000.
void FormS11::line21_cal() { setResult(std::min(val("line9"), maxTransfer)); }
void FormS11::line22_cal() { setResult(val("line16")); }

// Line 23: largest amount that can be transferred; a larger transfer already entered is lowered to it.
void FormS11::line23_cal() {
    setResult(pos(val("line21") - val("line22")));
    lowerToCap(*this, transferCap);
}

// Line 25: unused amount carried forward.
void FormS11::line25_cal() { setResult(val("line20") - val("line327")); }

// Line 327 is at most line 23.
bool FormS11::form_validate(FieldData* field) {
    return withinCap(*this, field, {&transferCap, 1});
}

int FormS11::printNum() { return field("line10")->numValue != 0 ? 0 : -1; }

}  // namespace qm
