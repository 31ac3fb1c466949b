#include "forms/federal/FormDONATION.h"
#include "model/Globals.h"
namespace qm {

void FormDONATIONs::init() {
    FormBase::init();
    formName = "DONATION";
    add_formData();
}

void FormDONATION::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
