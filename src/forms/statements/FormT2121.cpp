#include "forms/statements/FormT2121.h"
#include "model/Globals.h"
namespace qm {

void FormT2121s::init() {
    FormBase::init();
    formAlias = "Fishing Activity";
    internalField = !initAllForm;
    add_formData();
}

void FormT2121::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 1;
    new_field("line8299", fieldTypeMoney);  // gross fishing income
    new_field("line143", fieldTypeMoney);  // net fishing income
    new_field("earnedIncome", fieldTypeMoney);
}

void FormT2121::add_internal_fields() {}

void FormT2121s::add_internal_srcs() {}

}  // namespace qm
