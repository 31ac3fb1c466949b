#include "forms/statements/FormT2032.h"
#include "model/Globals.h"
namespace qm {

void FormT2032s::init() {
    FormBase::init();
    formAlias = "Professional Activity";
    internalField = !initAllForm;
    add_formData();
}

void FormT2032::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 1;
    new_field("line8299", fieldTypeMoney);  // gross professional income
    new_field("line137", fieldTypeMoney);  // net professional income
    new_field("earnedIncome", fieldTypeMoney);
}

void FormT2032::add_internal_fields() {}

void FormT2032s::add_internal_srcs() {}

}  // namespace qm
