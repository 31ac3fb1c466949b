#include "forms/federal/FormT2222.h"
#include "model/Globals.h"
namespace qm {

void FormT2222s::init() {
    FormBase::init();
    add_formData();
}

void FormT2222::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line21", fieldTypeMoney);  // northern residents deductions
}

}  // namespace qm
