#include "forms/provincial/credits/FormT89.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/CarryBackCredit.h"
#include "model/Globals.h"
namespace qm {

void FormT89s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT89::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line3", fieldTypeMoney);  // to line 479 of the return
}

void FormT89::add_internal_fields() {
    pageNum = 1;
    for (const char* line : {"line1", "line2", "line4"}) new_field(line, fieldTypeMoney);
}

void FormT89s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line2", {"AB428 line50", provinceSource});
    links(t, "line3", {"line1", "line2"});
    links(t, "line4", {"line1", "line3"});
}

QM_METHODS_BEGIN(FormT89, FormData)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
QM_METHODS_END

int FormT89::printNum() { return printSetUpInProvince(*this, "AB", {"line1"}); }

// Line 2: the Alberta tax left (line 50 of form AB428); none outside Alberta.
void FormT89::line2_cal() { setResult(provinceLine("AB", "line50", "AB428")); }
// Line 3: the credit allowed, line 1 or line 2, whichever is less; to line 479 of the return.
void FormT89::line3_cal() { setResult(std::min(val("line1"), val("line2"))); }
// Line 4: the part of line 1 not allowed.
void FormT89::line4_cal() { setResult(val("line1") - val("line3")); }

}  // namespace qm
