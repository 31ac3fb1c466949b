#include "forms/statements/FormT1274.h"
#include "model/Globals.h"
namespace qm {

void FormT1274s::init() {
    FormBase::init();
    formAlias = "Additional Harmonized AgriStability and AgriInvest Programs Farming Activity";
    internalField = !initAllForm;
    add_formData();
}

void FormT1274::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 1;
    new_field("line9959", fieldTypeMoney);  // gross farming income
    new_field("line141", fieldTypeMoney);  // net farming income
    new_field("line141_1", fieldTypeMoney);  // restricted farm loss
    new_field("earnedIncome", fieldTypeMoney);
}

void FormT1274::add_internal_fields() {}

void FormT1274s::add_internal_srcs() {}

}  // namespace qm
