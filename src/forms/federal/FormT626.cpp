#include "forms/federal/FormT626.h"
#include "model/Globals.h"
namespace qm {

void FormT626s::init() {
    FormBase::init();
    add_formData();
}

void FormT626::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6774", fieldTypeMoney);  // overseas employment tax credit
}

}  // namespace qm
