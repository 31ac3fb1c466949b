#include "forms/federal/FormT1172.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT1172s::init() {
    FormBase::init();
    add_formData();
}

void FormT1172::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"first_name", "last_name", "address"}) new_field(f, fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    new_field("line6827", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line2", "line3", "line4", "line5", "line6", "line7", "line8"}) new_field(f, fieldTypeMoney);
    new_field("line9", fieldTypePercent, subTypeNone, -1, year::figureText(year::t1172Line9Percent).c_str());
    new_field("line10", fieldTypeMoney);
    new_field("line6828", fieldTypeMoney, subTypeNone, 0);
    new_field("line12", fieldTypePercent, subTypeNone, -1, year::figureText(year::t1172Line12Percent).c_str());
    new_field("line13", fieldTypeMoney);
    new_field("line14", fieldTypeMoney);
    new_field("line15", fieldTypePercent, subTypeNone, -1, year::figureText(year::t1172Line15Percent).c_str());
    new_field("line16", fieldTypeMoney);
}

// The lifetime RESP contribution limit a person may transfer to an RRSP.
void FormT1172::init_value() { field("line4")->setFieldValue(year::figureText(year::t1172Line4Limit)); }

void FormT1172s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "first_name", {"ID first_name"});
    links(t, "last_name", {"ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "line6827", {"T4A line6827"});
    links(t, "line2", {"T4A box40", "S7 line208"});
    links(t, "line3", {"line6827", "line2"});
    links(t, "line6", {"line4", "line5"});
    links(t, "line7", {"line3", "line6"});
    links(t, "line8", {"line6827", "line7"});
    links(t, "line10", {"line8", "line9"});
    links(t, "line6828", {"T4A line6828"});
    links(t, "line13", {"line6828", "line12"});
    links(t, "line14", {"ID dec31_province_internal", "line10", "line13"});
    links(t, "line16", {"line14", "line15"});
}

QM_METHODS_BEGIN(FormT1172, FormData)
    QM_CAL(first_name_cal)
    QM_CAL(last_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(line6827_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line10_cal)
    QM_CAL(line6828_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line16_cal)
QM_METHODS_END

// The taxpayer, from the identification form.
void FormT1172::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormT1172::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormT1172::SIN_cal() { setResultText(textOf("SIN", "ID")); }

// Line 6827: accumulated income payments of the T4A slips (other than code 22).
void FormT1172::line6827_cal() { setResult(fieldSumValue("line6827", "T4A")); }
// Line 2: the RRSP deduction, when the slips report accumulated income payments.
void FormT1172::line2_cal() {
    if (fieldSumValue("box40", "T4A") != 0) setResult(val("line208", "S7")); else setResult0(0);
}
// Line 3: line 6827 or line 2, whichever is less.
void FormT1172::line3_cal() { setResult(std::min(val("line6827"), val("line2"))); }
// Line 6: the limit less the payments transferred in earlier years.
void FormT1172::line6_cal() { setResult(val("line4") - val("line5")); }
void FormT1172::line7_cal() { setResult(std::min(val("line3"), val("line6"))); }
// Line 8: line 6827 minus line 7.
void FormT1172::line8_cal() { setResult(val("line6827") - val("line7")); }
// Line 10: additional tax at 20 %.
void FormT1172::line10_cal() { setResult(val("line8") * val("line9")); }
// Line 6828: payments of code 22, and their tax at 20 %.
void FormT1172::line6828_cal() { setResult(fieldSumValue("line6828", "T4A")); }
void FormT1172::line13_cal() { setResult(val("line6828") * val("line12")); }
// Line 14: for a resident of Quebec, line 10 or line 13, whichever is more.
void FormT1172::line14_cal() {
    if (province("QC")) setResult(std::max(val("line10"), val("line13"))); else setResult0(0);
}
// Line 16: 60 % of line 14.
void FormT1172::line16_cal() { setResult(val("line14") * val("line15")); }

int FormT1172::printNum() {
    for (const char* line : {"line10", "line13", "line16"})
        if (field(line)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
