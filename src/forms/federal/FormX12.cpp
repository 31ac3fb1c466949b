#include "forms/federal/FormX12.h"
#include "model/Globals.h"
namespace qm {

void FormX12s::init() {
    FormBase::init();
    add_formData();
}

void FormX12::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("telephone", fieldTypeText);
}

}  // namespace qm
