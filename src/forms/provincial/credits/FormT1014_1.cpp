#include "forms/provincial/credits/FormT1014_1.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
namespace qm {

void FormT1014_1s::init() {
    FormBase::init();
    add_formData();
}

void FormT1014_1::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* line : {"line6347", "line6348", "line6349"}) new_field(line, fieldTypeMoney, subTypeNone, 0);
    new_field("line4", fieldTypeMoney);  // to line 6056 of form BC479
    for (const char* date : {"year", "month", "day"}) new_field(date, fieldTypeText);
}

// The worksheets' results: the links name copy 0, and a change in any copy recalculates these lines.
void FormT1014_1s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line6347", {"T1014WS line3"});
    links(t, "line6348", {"T1014WS line10"});
    links(t, "line6349", {"T1014WS line19"});
    links(t, "line4", {"line6347", "line6348", "line6349"});
}

QM_METHODS_BEGIN(FormT1014_1, FormData)
    QM_CAL(line6347_cal)
    QM_CAL(line6348_cal)
    QM_CAL(line6349_cal)
    QM_CAL(line4_cal)
QM_METHODS_END

int FormT1014_1::printNum() { return printInProvince("BC", field("line4")->numValue); }

// Lines 6347 to 6349: line 3, line 10 and line 19 of every worksheet, added.
void FormT1014_1::line6347_cal() { setResult(fieldSumValue("line3", "T1014WS")); }
void FormT1014_1::line6348_cal() { setResult(fieldSumValue("line10", "T1014WS")); }
void FormT1014_1::line6349_cal() { setResult(fieldSumValue("line19", "T1014WS")); }
// Line 4: the employer's training tax credit, to line 6056 of form BC479.
void FormT1014_1::line4_cal() { setResult(val("line6347") + val("line6348") + val("line6349")); }

}  // namespace qm
