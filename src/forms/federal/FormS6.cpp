#include "forms/federal/FormS6.h"
#include "model/Globals.h"
namespace qm {

void FormS6s::init() {
    FormBase::init();
    formName = "S6";
    add_formData();
}

void FormS6::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line42", fieldTypeMoney);  // working income tax benefit
    new_field("line382_yes", fieldTypeText);
    new_field("spouseNonEligible", fieldTypeNumber);
    new_field("line392_yes", fieldTypeText);
    new_field("line392_no", fieldTypeText);
}

}  // namespace qm
