#include "forms/federal/FormT746.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

// The flag is set before add_formData, so the form data are added with it already in place.
void FormT746s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT746::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line11", fieldTypeMoney);  // deduction for unused contributions withdrawn
}

void FormT746::add_internal_fields() {
    pageNum = 1;
    new_field("line1", fieldTypeText);
    for (const char* f : {"line2", "line3", "line4"}) new_field(f, fieldTypeMoney);
    new_field("line5", fieldTypeText);
    for (const char* f : {"line6", "line7", "line8", "line9", "line10"}) new_field(f, fieldTypeMoney);
}

// A source on another form is written as the form name, a space and the box.
void FormT746s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line4", {"line2", "line3"});
    links(t, "line6", {"T4RSP box20"});
    links(t, "line7", {"T4RSP box22"});
    links(t, "line8", {"T4RIF box24"});
    links(t, "line10", {"line6", "line7", "line8", "line9"});
    links(t, "line11", {"line4", "line10"});
}

QM_METHODS_BEGIN(FormT746, FormData)
    QM_CAL(line4_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
QM_METHODS_END

// Line 4: unused contributions, line 2 minus line 3.
void FormT746::line4_cal() { setResult(pos(val("line2") - val("line3"))); }
// Lines 6 to 8: the amounts withdrawn on the slips.
void FormT746::line6_cal() { setResult(fieldSumValue("box20", "T4RSP")); }
void FormT746::line7_cal() { setResult(fieldSumValue("box22", "T4RSP")); }
void FormT746::line8_cal() { setResult(fieldSumValue("box24", "T4RIF")); }
void FormT746::line10_cal() { setResult(val("line6") + val("line7") + val("line8") + val("line9")); }
// Line 11: the deduction, line 4 or line 10, whichever is less.
void FormT746::line11_cal() { setResult(std::min(val("line4"), val("line10"))); }

int FormT746::printNum() { return field("line11")->numValue != 0 ? 0 : -1; }

}  // namespace qm
