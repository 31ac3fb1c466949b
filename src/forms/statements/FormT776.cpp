#include "forms/statements/FormT776.h"
#include "model/Globals.h"
namespace qm {

void FormT776s::init() {
    FormBase::init();
    formAlias = "Rental Property";
    internalField = !initAllForm;
    add_formData();
}

void FormT776::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 1;
    new_field("line8299", fieldTypeMoney);  // gross rents
    new_field("line9946", fieldTypeMoney);  // net rental income
}

void FormT776::add_internal_fields() {}

void FormT776s::add_internal_srcs() {}

}  // namespace qm
