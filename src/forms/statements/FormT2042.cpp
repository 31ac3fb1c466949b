#include "forms/statements/FormT2042.h"
#include "model/Globals.h"
namespace qm {

void FormT2042s::init() {
    FormBase::init();
    formAlias = "Farming Activity";
    internalField = !initAllForm;
    add_formData();
}

void FormT2042::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 1;
    new_field("line9659", fieldTypeMoney);  // gross farming income
    new_field("line141", fieldTypeMoney);  // net farming income
    new_field("line141_1", fieldTypeMoney);  // restricted farm loss
    new_field("earnedIncome", fieldTypeMoney);
}

void FormT2042::add_internal_fields() {}

void FormT2042s::add_internal_srcs() {}

}  // namespace qm
