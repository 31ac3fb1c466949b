#include "forms/federal/FormT691.h"
#include "model/Globals.h"
namespace qm {

void FormT691s::init() {
    FormBase::init();
    add_formData();
}

void FormT691::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line2", fieldTypeMoney);
    new_field("line12", fieldTypeMoney);
    new_field("line5570", fieldTypeMoney);
    new_field("line95", fieldTypeMoney);  // additional tax for minimum tax purposes
    new_field("line102", fieldTypeMoney);
    new_field("line6791", fieldTypeMoney);
    new_field("line124", fieldTypeMoney);  // minimum tax carry-over applied
    new_field("line129", fieldTypeMoney);  // minimum tax carry-over
}

}  // namespace qm
