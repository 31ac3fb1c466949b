#include "forms/federal/FormS10.h"
#include "model/Globals.h"
namespace qm {

void FormS10s::init() {
    FormBase::init();
    formName = "S10";
    add_formData();
}

void FormS10::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line7", fieldTypeMoney);
    new_field("line21", fieldTypeMoney);
    new_field("line10", fieldTypeMoney);
    new_field("line16", fieldTypeMoney);
    new_field("line18", fieldTypeMoney);
    new_field("line19", fieldTypeMoney);
    new_field("line380", fieldTypeMoney);
}

}  // namespace qm
