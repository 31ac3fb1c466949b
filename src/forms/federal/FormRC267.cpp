#include "forms/federal/FormRC267.h"
#include "model/Globals.h"
namespace qm {

void FormRC267s::init() {
    FormBase::init();
    add_formData();
}

void FormRC267::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line5123", fieldTypeMoney);  // pension adjustment
    new_field("line5124", fieldTypeMoney);
}

}  // namespace qm
