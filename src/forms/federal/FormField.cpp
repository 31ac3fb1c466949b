#include "forms/federal/FormField.h"
#include "model/Globals.h"
namespace qm {

void FormFields::init() {
    FormBase::init();
    add_formData();
}

void FormField::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 1;
}

}  // namespace qm
