#include "forms/federal/FormT777.h"
#include "model/Globals.h"
namespace qm {

void FormT777s::init() {
    FormBase::init();
    formAlias = "Employer";
    internalField = !initAllForm;
    add_formData();
}

void FormT777::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 1;
    new_field("line9368", fieldTypeMoney);  // employment expenses
}

void FormT777::add_internal_fields() {}

void FormT777s::add_internal_srcs() {}

}  // namespace qm
