#include "forms/federal/FormS9.h"
#include "model/Globals.h"
namespace qm {

void FormS9s::init() {
    FormBase::init();
    formName = "S9";
    add_formData();
}

void FormS9::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", fieldTypeMoney);  // donation credit
}

}  // namespace qm
