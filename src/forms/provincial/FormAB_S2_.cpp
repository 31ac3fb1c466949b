#include "forms/provincial/FormAB_S2_.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormAB_S2_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormAB_S2_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line5902", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // spouse's age amount
    new_field("line5907", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // spouse's disability amount
}

void FormAB_S2_::add_internal_fields() {}

void FormAB_S2_s::add_cal_srcs() {
    // The spouse fields follow the other return from the start.
    add_field_src("line5902", "line5808", "AB428");
    add_field_src("line5907", "line5844", "AB428");
}

void FormAB_S2_s::add_internal_srcs() {}

QM_METHODS_BEGIN(FormAB_S2_, FormData)
    QM_CAL(line5902_cal)
    QM_CAL(line5907_cal)
QM_METHODS_END

// Line 5902: the spouse's age amount, their AB428 line 5808.
void FormAB_S2_::line5902_cal() { setResult(fieldValue("line5808", "AB428").doubleValue()); }

// Line 5907: the spouse's disability amount, their AB428 line 5844.
void FormAB_S2_::line5907_cal() { setResult(fieldValue("line5844", "AB428").doubleValue()); }

}  // namespace qm
