#include "forms/federal/FormS2.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormS2s::init() {
    FormBase::init();
    formName = "S2";
    add_formData();
}

void FormS2::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line353", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // spouse's age amount
    new_field("line357", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // spouse's disability amount
    new_field("line10", fieldTypeMoney);  // amount transferred from the spouse
    new_field("line361", fieldTypeMoney);
}

void FormS2s::add_cal_srcs() {
    add_field_src("line353", "line301", "S1");
    add_field_src("line357", "line316", "S1");
}

QM_METHODS_BEGIN(FormS2, FormData)
    QM_CAL(line353_cal)
    QM_CAL(line357_cal)
QM_METHODS_END

// Line 353: the spouse's age amount, their Schedule 1 line 301.
void FormS2::line353_cal() { setResult(fieldValue("line301", "S1").doubleValue()); }

// Line 357: the spouse's disability amount, their Schedule 1 line 316.
void FormS2::line357_cal() { setResult(fieldValue("line316", "S1").doubleValue()); }

}  // namespace qm
