#include "forms/federal/FormABIL.h"
#include "model/Globals.h"
namespace qm {

void FormABILs::init() {
    FormBase::init();
    formName = "ABIL";
    add_formData();
}

void FormABIL::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("lineD", fieldTypeMoney);  // allowable business investment loss
}

}  // namespace qm
