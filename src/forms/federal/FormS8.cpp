#include "forms/federal/FormS8.h"
#include "model/Globals.h"
namespace qm {

void FormS8s::init() {
    FormBase::init();
    formName = "S8";
    add_formData();
}

void FormS8::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line10", fieldTypeMoney);  // CPP contributions on self-employment earnings
    new_field("line11", fieldTypeMoney);
    new_field("line10_QC", fieldTypeMoney);
}

}  // namespace qm
