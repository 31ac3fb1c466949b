#include "forms/federal/FormT1172.h"
#include "model/Globals.h"
namespace qm {

void FormT1172s::init() {
    FormBase::init();
    add_formData();
}

void FormT1172::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line10", fieldTypeMoney);
    new_field("line13", fieldTypeMoney);
    new_field("line16", fieldTypeMoney);
}

}  // namespace qm
