#include "forms/federal/FormMEDICAL.h"
#include "model/Globals.h"
namespace qm {

void FormMEDICALs::init() {
    FormBase::init();
    formName = "MEDICAL";
    formAlias = "Medical Expenses";
    internalField = !initAllForm;
    add_formData();
}

void FormMEDICAL::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("total", fieldTypeMoney);  // expenses of the claim group
    if (parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormMEDICAL::add_internal_fields() {}

void FormMEDICALs::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}

void FormMEDICALs::add_internal_srcs() {}

}  // namespace qm
