#include "forms/federal/FormT1A.h"
#include "model/Globals.h"
namespace qm {

void FormT1As::init() {
    FormBase::init();
    formName = "T1A";
    add_formData();
}

void FormT1A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("sectionI_result", fieldTypeMoney);  // non-capital loss
    new_field("sectionII_result", fieldTypeMoney);  // farming and fishing loss
    new_field("sectionIII_result", fieldTypeMoney);  // net capital loss
    new_field("sectionIV_result", fieldTypeMoney);  // listed personal property loss
    new_field("sectionV_result", fieldTypeMoney);  // restricted farm loss
}

}  // namespace qm
