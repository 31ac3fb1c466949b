#include "forms/federal/FormRC268.h"
#include "model/Globals.h"
namespace qm {

void FormRC268s::init() {
    FormBase::init();
    add_formData();
}

void FormRC268::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line5123", fieldTypeMoney);  // pension adjustment
    new_field("part1_line7", fieldTypeMoney);
}

}  // namespace qm
