#include "forms/federal/FormT657.h"
#include "model/Globals.h"
namespace qm {

void FormT657s::init() {
    FormBase::init();
    add_formData();
}

void FormT657::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line47", fieldTypeMoney);  // capital gains deduction
}

}  // namespace qm
