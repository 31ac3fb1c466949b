#include "forms/federal/FormT936.h"
#include "model/Globals.h"
namespace qm {

void FormT936s::init() {
    FormBase::init();
    add_formData();
}

void FormT936::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6811", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("line16", fieldTypeMoney);
    new_field("line19", fieldTypeMoney);
}

}  // namespace qm
