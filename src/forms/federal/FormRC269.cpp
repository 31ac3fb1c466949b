#include "forms/federal/FormRC269.h"
#include "model/Globals.h"
namespace qm {

void FormRC269s::init() {
    FormBase::init();
    add_formData();
}

void FormRC269::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line5123", fieldTypeMoney);  // pension adjustment
    new_field("partB_line6", fieldTypeMoney);
    new_field("line5120", fieldTypeMoney);  // foreign pension plan contributions claimed
}

}  // namespace qm
