#include "forms/federal/FormS4.h"
#include "model/Globals.h"
namespace qm {

void FormS4s::init() {
    FormBase::init();
    formName = "S4";
    add_formData();
}

void FormS4::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line180", fieldTypeMoney);  // taxable dividends
    new_field("line120", fieldTypeMoney);
    new_field("line121", fieldTypeMoney);  // interest and other investment income
    new_field("line122", fieldTypeMoney);  // net partnership income
    new_field("line221", fieldTypeMoney);  // carrying charges
    new_field("carrying_charge11", fieldTypeMoney);
    new_field("carrying_charge12", fieldTypeMoney);
}

}  // namespace qm
