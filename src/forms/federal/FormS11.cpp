#include "forms/federal/FormS11.h"
#include "model/Globals.h"
namespace qm {

void FormS11s::init() {
    FormBase::init();
    formName = "S11";
    add_formData();
}

void FormS11::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line17", fieldTypeMoney);  // tuition, education and textbook amount claimed
    new_field("line25", fieldTypeMoney);  // carried forward
}

}  // namespace qm
