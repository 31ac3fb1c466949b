#include "forms/federal/FormTL2.h"
#include "model/Globals.h"
namespace qm {

void FormTL2s::init() {
    FormBase::init();
    formAlias = "Transport Employer";
    add_formData();
}

void FormTL2::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 1;
    new_field("line12", fieldTypeMoney);  // meals and lodging expenses
}

}  // namespace qm
