#include "forms/federal/FormS12.h"
#include "model/Globals.h"
namespace qm {

void FormS12s::init() {
    FormBase::init();
    formName = "S12";
    add_formData();
}

void FormS12::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line7", fieldTypeMoney);  // home renovation amount
}

}  // namespace qm
