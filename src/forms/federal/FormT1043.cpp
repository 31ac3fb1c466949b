#include "forms/federal/FormT1043.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT1043s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1043::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", fieldTypeMoney);  // deduction for excess transfers withdrawn
}

void FormT1043::add_internal_fields() {
    pageNum = 1;
    new_field("year", fieldTypeText);
    for (const char* f : {"line1", "line2", "line3", "line4", "line4_1", "line5", "line6", "line7", "line8"})
        new_field(f, fieldTypeMoney);
}

void FormT1043s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line4_1", {"line2", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line5", {"line1", "line4"});
    links(t, "line8", {"line6", "line7"});
    links(t, "line9", {"line5", "line8"});
}

QM_METHODS_BEGIN(FormT1043, FormData)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
QM_METHODS_END

// The differences of this form are not floored: a negative line 9 reaches T1 line 232 as it is.
void FormT1043::line4_1_cal() { setResult(val("line2") + val("line3")); }
void FormT1043::line4_cal() { setResult(val("line4_1")); }
// Line 5: the excess transfer left, line 1 minus line 4.
void FormT1043::line5_cal() { setResult(val("line1") - val("line4")); }
// Line 8: the amount withdrawn, line 6 minus line 7.
void FormT1043::line8_cal() { setResult(val("line6") - val("line7")); }
// Line 9: the deduction, line 5 or line 8, whichever is less.
void FormT1043::line9_cal() { setResult(std::min(val("line5"), val("line8"))); }

int FormT1043::printNum() { return field("line9")->numValue != 0 ? 0 : -1; }

}  // namespace qm
