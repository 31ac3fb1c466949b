#include "forms/provincial/FormYT432.h"
#include "model/Globals.h"
namespace qm {

void FormYT432s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormYT432::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", fieldTypeMoney);  // Yukon First Nations tax
    new_field("line3", fieldTypeMoney);  // First Nations abatement
}

void FormYT432::add_internal_fields() {}

void FormYT432s::add_internal_srcs() {}

}  // namespace qm
