#include "forms/federal/FormT1206.h"
#include "model/Globals.h"
namespace qm {

void FormT1206s::init() {
    FormBase::init();
    add_formData();
}

void FormT1206::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6835", fieldTypeMoney, subTypeNone, -1, "0");  // split income from dividends
    new_field("line6836", fieldTypeMoney);
    new_field("line12", fieldTypeMoney);
    new_field("line5", fieldTypeMoney);  // federal tax on split income
    new_field("line18", fieldTypeMoney);
    new_field("line33", fieldTypeMoney);
}

}  // namespace qm
