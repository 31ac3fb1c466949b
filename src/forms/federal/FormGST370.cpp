#include "forms/federal/FormGST370.h"
#include "model/Globals.h"
namespace qm {

void FormGST370s::init() {
    FormBase::init();
    add_formData();
}

void FormGST370::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line13", fieldTypeMoney);  // GST/HST rebate
}

}  // namespace qm
