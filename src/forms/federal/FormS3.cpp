#include "forms/federal/FormS3.h"
#include "model/Globals.h"
namespace qm {

void FormS3s::init() {
    FormBase::init();
    formName = "S3";
    formAlias = "Capital Gain Calculation";
    add_formData();
}

void FormS3::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line199", fieldTypeMoney);  // taxable capital gains
    new_field("line124", fieldTypeMoney);
    new_field("line155", fieldTypeMoney);
    new_field("eighth_gain", fieldTypeMoney);  // listed personal property
    new_field("line5230", fieldTypeMoney);
    new_field("line192", fieldTypeMoney);
}

}  // namespace qm
