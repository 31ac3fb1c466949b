#include "forms/federal/FormT1212.h"
#include "model/Globals.h"
namespace qm {

void FormT1212s::init() {
    FormBase::init();
    add_formData();
}

void FormT1212::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6521", fieldTypeMoney, subTypeNone, -1, "0");
}

}  // namespace qm
