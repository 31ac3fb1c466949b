#include "forms/statements/FormT2124.h"
#include "model/Globals.h"
namespace qm {

void FormT2124s::init() {
    FormBase::init();
    formAlias = "Business/Commission Activity";
    internalField = !initAllForm;
    add_formData();
}

void FormT2124::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 1;
    new_field("line135", fieldTypeMoney);
    new_field("line137", fieldTypeMoney);
    new_field("line139", fieldTypeMoney);
    new_field("line162", fieldTypeMoney);
    new_field("line164", fieldTypeMoney);
    new_field("line166", fieldTypeMoney);
    new_field("earnedIncome", fieldTypeMoney);
}

void FormT2124::add_internal_fields() {}

void FormT2124s::add_internal_srcs() {}

}  // namespace qm
