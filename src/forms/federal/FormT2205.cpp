/*
 * Splits spousal RRSP and RRIF income between the contributor and the annuitant. Both parts run
 * alike: slip totals and typed amounts give two limits, the lesser is the contributor's income,
 * and what remains of the slip total is the annuitant's. The calculations share no state but the
 * form's fields, each reading what earlier lines stored, so the links must name those lines as
 * sources. The two parts do not feed each other.
 */
#include "forms/federal/FormT2205.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

void FormT2205s::init() {
    FormBase::init();
    add_formData();
}

void FormT2205::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", fieldTypeMoney);   // spousal RRSP income of the annuitant
    new_field("line20", fieldTypeMoney);  // spousal RRIF income of the annuitant
    new_field("year", fieldTypeText);
    new_field("your_name", fieldTypeText);
    new_field("spouse_name", fieldTypeText, subTypeName);
    new_field("your_SIN", fieldTypeSIN);
    new_field("spouse_SIN", fieldTypeSIN);
    for (const char* f : {"line1", "line2", "line3_1", "line3", "line4", "line5", "line6_1", "line6", "line7", "line8",
                          "line10", "line11", "line12", "line13_1", "line13", "line14_1", "line14", "line15",
                          "line16", "line17_1", "line17", "line18", "line19"})
        new_field(f, fieldTypeMoney);
}

// The sources of a field mirror what its calculation reads; change the two together.
void FormT2205s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "your_name", {"ID first_name", "ID last_name"});
    links(t, "your_SIN", {"ID SIN"});
    links(t, "line1", {"T4RSP line129_1"});
    links(t, "line3_1", {"line1", "line2"});
    links(t, "line3", {"line3_1"});
    links(t, "line6_1", {"line4", "line5"});
    links(t, "line6", {"line6_1"});
    links(t, "line7", {"line1"});
    links(t, "line8", {"line3", "line6"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line10", {"T4RIF box20_1"});
    links(t, "line11", {"T4RIF box24_1"});
    links(t, "line13_1", {"line11", "line12"});
    links(t, "line13", {"line13_1"});
    links(t, "line14_1", {"line10", "line13"});
    links(t, "line14", {"line14_1"});
    links(t, "line17_1", {"line15", "line16"});
    links(t, "line17", {"line17_1"});
    links(t, "line18", {"T4RIF box16_1", "T4RIF box20_1"});
    links(t, "line19", {"line14", "line17"});
    links(t, "line20", {"line18", "line19"});
}

QM_METHODS_BEGIN(FormT2205, FormData)
    QM_CAL(your_name_cal)
    QM_CAL(your_SIN_cal)
    QM_CAL(line1_cal)
    QM_CAL(line3_1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_1_cal)
    QM_CAL(line14_cal)
    QM_CAL(line17_1_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
QM_METHODS_END

// The annuitant, from the identification form.
void FormT2205::your_name_cal() { setResultText(identificationName()); }
// The number passes through a double, which holds nine digits exactly.
void FormT2205::your_SIN_cal() { setResult(fieldValue("SIN", "ID").doubleValue()); }

// Part 1: the spousal RRSP.
void FormT2205::line1_cal() { setResult(fieldSumValue("line129_1", "T4RSP")); }
void FormT2205::line3_1_cal() { setResult(pos(val("line1") - val("line2"))); }
void FormT2205::line3_cal() { setResult(val("line3_1")); }
void FormT2205::line6_1_cal() { setResult(pos(val("line4") - val("line5"))); }
void FormT2205::line6_cal() { setResult(val("line6_1")); }
void FormT2205::line7_cal() { setResult(val("line1")); }
// Line 8: income of the contributor, line 3 or line 6, whichever is less.
void FormT2205::line8_cal() { setResult(std::min(val("line3"), val("line6"))); }
// Line 9: income of the annuitant, line 7 minus line 8.
void FormT2205::line9_cal() { setResult(pos(val("line7") - val("line8"))); }

// Part 2: the spousal RRIF.
void FormT2205::line10_cal() { setResult(fieldSumValue("box20_1", "T4RIF")); }
void FormT2205::line11_cal() { setResult(fieldSumValue("box24_1", "T4RIF")); }
void FormT2205::line13_1_cal() { setResult(pos(val("line11") - val("line12"))); }
void FormT2205::line13_cal() { setResult(val("line13_1")); }
void FormT2205::line14_1_cal() { setResult(val("line10") + val("line13")); }
void FormT2205::line14_cal() { setResult(val("line14_1")); }
void FormT2205::line17_1_cal() { setResult(pos(val("line15") - val("line16"))); }
void FormT2205::line17_cal() { setResult(val("line17_1")); }
void FormT2205::line18_cal() { setResult(fieldSumValue("box16_1", "T4RIF") + fieldSumValue("box20_1", "T4RIF")); }
// Line 19: income of the contributor, line 14 or line 17, whichever is less.
void FormT2205::line19_cal() { setResult(std::min(val("line14"), val("line17"))); }
// Line 20: income of the annuitant, line 18 minus line 19.
void FormT2205::line20_cal() { setResult(pos(val("line18") - val("line19"))); }

// One non-zero amount among these is enough to give 0; -1 means that all three are nil.
int FormT2205::printNum() {
    for (const char* f : {"line9", "line19", "line20"})
        if (field(f)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
