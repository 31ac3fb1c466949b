#include "forms/federal/FormT2205.h"
#include "model/Globals.h"
namespace qm {

void FormT2205s::init() {
    FormBase::init();
    add_formData();
}

void FormT2205::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line8", fieldTypeMoney);
    new_field("line9", fieldTypeMoney);
    new_field("line19", fieldTypeMoney);
    new_field("line20", fieldTypeMoney);
}

}  // namespace qm
