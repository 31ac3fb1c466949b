#include "forms/federal/FormRPP.h"
#include "model/Globals.h"
namespace qm {

void FormRPPs::init() {
    FormBase::init();
    add_formData();
}

void FormRPP::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line35", fieldTypeMoney);  // registered pension plan deduction
}

}  // namespace qm
