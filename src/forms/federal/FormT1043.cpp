#include "forms/federal/FormT1043.h"
#include "model/Globals.h"
namespace qm {

void FormT1043s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1043::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", fieldTypeMoney);
}

void FormT1043::add_internal_fields() {}

void FormT1043s::add_internal_srcs() {}

}  // namespace qm
