#include "forms/federal/FormT2038_IND_.h"
#include "model/Globals.h"
namespace qm {

void FormT2038_IND_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT2038_IND_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("lineK", fieldTypeMoney);  // refund of investment tax credit
    new_field("line7", fieldTypeMoney);  // recapture of investment tax credit
    new_field("col6", fieldTypeMoney);
    new_field("col7", fieldTypeMoney);
}

void FormT2038_IND_::add_internal_fields() {}

void FormT2038_IND_s::add_internal_srcs() {}

}  // namespace qm
