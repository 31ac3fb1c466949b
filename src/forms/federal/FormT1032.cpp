#include "forms/federal/FormT1032.h"
#include "model/Globals.h"
namespace qm {

void FormT1032s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1032::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("lineE", fieldTypeMoney);  // elected split-pension amount
    new_field("lineH", fieldTypeMoney);
    new_field("lineL", fieldTypeMoney);
    new_field("line6805", fieldTypeMoney);  // tax deducted on the split amount
    new_field("line5344", fieldTypeMoney);
}

void FormT1032::add_internal_fields() {}

void FormT1032s::add_internal_srcs() {}

}  // namespace qm
