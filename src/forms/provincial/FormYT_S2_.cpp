#include "forms/provincial/FormYT_S2_.h"
#include "model/Access.h"
#include "model/Globals.h"
namespace qm {

void FormYT_S2_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormYT_S2_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line5907", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // spouse's disability amount
}

void FormYT_S2_::add_internal_fields() {}

void FormYT_S2_s::add_cal_srcs() {
    // The spouse fields follow the other return from the start.
    add_field_src("line5907", "line5844", "YT428");
}

void FormYT_S2_s::add_internal_srcs() {}

QM_METHODS_BEGIN(FormYT_S2_, FormData)
    QM_CAL(line5907_cal)
QM_METHODS_END

// Line 5907: the spouse's disability amount, their YT428 line 5844.
void FormYT_S2_::line5907_cal() { setResult(fieldValue("line5844", "YT428").doubleValue()); }

}  // namespace qm
